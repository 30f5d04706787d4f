// Dear ImGui's context with its SDL2 and OpenGL 3 backends, for the life of one window. Nothing
// is saved between runs. Its coordinates are logical pixels, `scale` times smaller than the
// display's (see to_logical). Internal to the shell.
#pragma once

#include <SDL.h>

namespace platform {

class ImGuiSession {
  public:
    ImGuiSession(SDL_Window* window, SDL_GLContext gl, float scale);
    ~ImGuiSession();
    ImGuiSession(const ImGuiSession&) = delete;
    ImGuiSession& operator=(const ImGuiSession&) = delete;

    // False when a backend could not be set up (the OpenGL painter among them).
    bool ready() const { return renderer_ready_; }

    // After the SDL backend's new frame, which measures the window and the pointer in the
    // display's pixels: turns both into logical pixels, and tells the painter how many
    // display pixels each one covers.
    void to_logical() const;

  private:
    bool platform_ready_ = false;
    bool renderer_ready_ = false;
    float scale_ = 1.0F;
};

}  // namespace platform
