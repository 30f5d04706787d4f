#include "platform/imgui_session.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

namespace platform {

namespace {
constexpr const char* GLSL_VERSION = "#version 130";  // goes with an OpenGL 3.0 context
}

ImGuiSession::ImGuiSession(SDL_Window* window, SDL_GLContext gl, float scale) : scale_(scale) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing is saved between runs
    io.LogFilename = nullptr;
    // Fonts are baked at the display's pixel size (Context::set_display_scale) and drawn back
    // at their logical size, which the painter then enlarges by the scale again.
    io.FontGlobalScale = 1.0F / scale;
    platform_ready_ = ImGui_ImplSDL2_InitForOpenGL(window, gl);
    renderer_ready_ = platform_ready_ && ImGui_ImplOpenGL3_Init(GLSL_VERSION);
}

void ImGuiSession::to_logical() const {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {io.DisplaySize.x / scale_, io.DisplaySize.y / scale_};
    io.DisplayFramebufferScale = {io.DisplayFramebufferScale.x * scale_,
                                  io.DisplayFramebufferScale.y * scale_};
    if (ImGui::IsMousePosValid(&io.MousePos)) {
        io.MousePos = {io.MousePos.x / scale_, io.MousePos.y / scale_};
    }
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
