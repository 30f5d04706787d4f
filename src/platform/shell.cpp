#include "platform/shell.h"

#include <SDL.h>

#include "platform/frame_loop.h"
#include "platform/imgui_session.h"
#include "platform/repaint.h"
#include "platform/sdl_window.h"

namespace platform {

namespace {

// Switches the repaint handle off before SDL goes away; threads may outlive the window.
struct SignalGuard {
    std::shared_ptr<RepaintSignal> signal;
    ~SignalGuard() { signal->switch_off(); }
};

}  // namespace

std::optional<std::string> run(std::string_view app_name, const WindowOptions& options,
                               const AppCreator& creator) {
    // The program's own main is the entry point (SDL's main wrapper is not used), so SDL is
    // told that whatever start-up it would have done there is done.
    SDL_SetMainReady();
    declare_dpi_awareness();
    skip_absent_wayland();
    SdlVideo video;
    if (!video.started) {
        return describe_sdl_error("SDL video could not start");
    }
    if (windowless_fallback()) {
        return "no display to open the window on (SDL found only its windowless driver \"" +
               std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") + "\")";
    }
    const Uint32 wake_event = SDL_RegisterEvents(1);
    if (wake_event == static_cast<Uint32>(-1)) {
        return describe_sdl_error("SDL has no event type left for repaint requests");
    }
    // Sizes and coordinates stay logical for the application; the window, the fonts and the
    // painter work in the display's pixels.
    const float scale = display_scale();
    WindowPtr window = open_window(app_name, options, scale);
    if (!window) {
        return describe_sdl_error("the window could not be made");
    }
    GlContext gl{SDL_GL_CreateContext(window.get())};
    if (gl.handle == nullptr) {
        return describe_sdl_error("the OpenGL context could not be made");
    }
    SDL_GL_MakeCurrent(window.get(), gl.handle);
    SDL_GL_SetSwapInterval(1);

    ImGuiSession imgui(window.get(), gl.handle, scale);
    if (!imgui.ready()) {
        return "the OpenGL painter could not be made";
    }
    SignalGuard signal{std::make_shared<RepaintSignal>(wake_event)};
    Context context(signal.signal);
    context.set_display_scale(scale);

    std::unique_ptr<App> app = creator(context);
    if (!app) {
        return "the application could not be made";
    }
    std::optional<std::string> ended =
        FrameLoop(window.get(), imgui, context, *app, wake_event).run();
    // On X11, SDL wakes its own event wait with messages sent to the window over a second
    // connection of its own. A loaded X server may handle the last of them after the window is
    // gone; the error waits unread on that connection until SDL closes it as video stops, and
    // Xlib's default handler then prints it and ends the process with status 1. The process
    // ends after a run, and its end closes the connections without reading the error.
    video.stop_at_end = false;
    return ended;
}

}  // namespace platform
