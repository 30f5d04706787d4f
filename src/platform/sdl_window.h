// The SDL side of the window: the video subsystem, the window with its OpenGL context, its size
// on the display, and the refusal of SDL's windowless fallback drivers. Owners close what they
// hold on every path. Internal to the shell.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/shell.h"

namespace platform {

// What failed, with SDL's own explanation.
std::string describe_sdl_error(std::string_view what);

// Only the video subsystem is started and stopped here: voice threads may be using audio
// when the window closes, and must not see it shut down under them.
struct SdlVideo {
    bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    bool stop_at_end = true;  // cleared after a closed window: see run()
    ~SdlVideo() {
        if (started && stop_at_end) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    SdlVideo() = default;
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

// Whether SDL, finding no display, fell back on a driver that draws into memory only.
bool windowless_fallback();

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;

struct GlContext {
    SDL_GLContext handle = nullptr;
    ~GlContext() {
        if (handle != nullptr) {
            SDL_GL_DeleteContext(handle);
        }
    }
};

// Asks Windows for the display's real resolution: a program that does not say it scales itself
// is told 96 dots per inch and stretched as a bitmap. To be called before SDL video starts.
void declare_dpi_awareness();

// Leaves SDL's Wayland driver out when no Wayland session is named, unless the user chose the
// drivers through SDL's own setting. To be called before SDL video starts.
void skip_absent_wayland();

// The primary display's pixels per logical pixel. 1 outside Windows: X11 reports the
// monitor's physical resolution there, not a scale the user chose.
float display_scale();

// The scale factor of a display with this resolution (96 dots per inch at 100%, 144 at 150%);
// 1 when the resolution is unknown (not a positive, finite number).
float scale_from_dpi(float dpi);

// Logical pixels to the display's pixels, rounded to the nearest, never less than one.
int to_pixels(int logical, float scale);
WindowSize to_pixels(WindowSize logical, float scale);

// A hidden OpenGL window with the options' title, size, minimum size, icon and place; sizes
// are logical and made `scale` times larger in the display's pixels.
WindowPtr open_window(std::string_view app_name, const WindowOptions& options, float scale);

}  // namespace platform
