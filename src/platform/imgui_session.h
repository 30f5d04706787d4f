// Dear ImGui's context with its SDL2 and OpenGL 3 backends, for the life of one window. Nothing
// is saved between runs. Internal to the shell.
#pragma once

#include <SDL.h>

namespace platform {

class ImGuiSession {
  public:
    ImGuiSession(SDL_Window* window, SDL_GLContext gl);
    ~ImGuiSession();
    ImGuiSession(const ImGuiSession&) = delete;
    ImGuiSession& operator=(const ImGuiSession&) = delete;

    // False when a backend could not be set up (the OpenGL painter among them).
    bool ready() const { return renderer_ready_; }

  private:
    bool platform_ready_ = false;
    bool renderer_ready_ = false;
};

}  // namespace platform
