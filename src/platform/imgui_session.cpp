#include "platform/imgui_session.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

namespace platform {

namespace {
constexpr const char* GLSL_VERSION = "#version 130";  // goes with an OpenGL 3.0 context
}

ImGuiSession::ImGuiSession(SDL_Window* window, SDL_GLContext gl) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing is saved between runs
    io.LogFilename = nullptr;
    platform_ready_ = ImGui_ImplSDL2_InitForOpenGL(window, gl);
    renderer_ready_ = platform_ready_ && ImGui_ImplOpenGL3_Init(GLSL_VERSION);
}

ImGuiSession::~ImGuiSession() {
    if (renderer_ready_) {
        ImGui_ImplOpenGL3_Shutdown();
    }
    if (platform_ready_) {
        ImGui_ImplSDL2_Shutdown();
    }
    ImGui::DestroyContext();
}

}  // namespace platform
