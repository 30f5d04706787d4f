// The reactive loop: sleeps in SDL until input or a repaint request arrives, gathers the
// events into the frame's input, bakes fonts when the plan changed (also within a frame that
// drew fonts not baked yet, which is then built again before it is shown), and runs the
// application's hooks (the logic hook alone while the window is minimised). Internal to the
// shell.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/imgui_session.h"
#include "platform/shell.h"

namespace platform {

class FrameLoop {
  public:
    FrameLoop(SDL_Window* window, const ImGuiSession& imgui, Context& context, App& app,
              Uint32 wake_event);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Returns when the window is closed (no value) or SDL fails (what failed).
    std::optional<std::string> run();

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
