// The window shell: opens one window with an OpenGL context, calls the application's creator
// once, then for every frame its logic hook and its UI hook (the logic hook alone while the
// window is minimised), and sleeps between frames until input or a repaint request comes. The
// window is shown once its first frame is drawn; the shown hook follows.
// It saves nothing: no window position or size, no toolkit settings file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/context.h"

namespace platform {

// 8-bit RGBA pixels, row by row from the top.
struct WindowIcon {
    std::vector<std::uint8_t> rgba;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// In logical pixels.
struct WindowSize {
    int width = 0;
    int height = 0;
};

struct WindowOptions {
    std::optional<std::string> title;  // the application name when none is given
    std::shared_ptr<const WindowIcon> icon;
    std::optional<WindowSize> inner_size;
    std::optional<WindowSize> min_inner_size;
    bool resizable = true;
    bool decorations = true;
    bool centered = false;  // on the primary display
};

class App {
  public:
    virtual ~App() = default;
    virtual void logic(Context& context) = 0;
    virtual void ui(Context& context) = 0;
    // Once, right after the window is first shown: for work that would slow the first frame
    // down (another thread loading libraries competes with the drawing stack's own loading).
    virtual void shown(Context& /*context*/) {}
};

// One Dear ImGui frame of the application: NewFrame, the logic hook, the UI hook, Render. The
// shell calls it after its backends' new frame and before drawing, through
// Context::build_frame (again when the frame drew fonts not baked yet); headless tests and the
// frame benchmark do the same with no backend.
void run_hooks_in_frame(App& app, Context& context);

// Called once, before the first frame; returning no application ends the run with an error.
using AppCreator = std::function<std::unique_ptr<App>(Context& context)>;

// Returns when the window has been closed (no value) or when SDL, the window, its OpenGL
// context or the drawing could not be set up (a description of what failed). After a closed
// window SDL's video is left started: the process is to end next.
std::optional<std::string> run(std::string_view app_name, const WindowOptions& options,
                               const AppCreator& creator);

}  // namespace platform
