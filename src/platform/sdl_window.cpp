#include "platform/sdl_window.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

namespace {

constexpr float BASE_DPI = 96.0F;  // a display at 100%

// Drivers that draw into memory with no screen behind them. SDL falls back on them when no
// display can be reached; a window nobody can see is not a running program, so they are taken
// only when asked for by name (SDL's own SDL_VIDEODRIVER setting).
constexpr std::string_view WINDOWLESS_DRIVERS[] = {"offscreen", "dummy"};

constexpr std::string_view WAYLAND_DRIVER = "wayland";

bool set_in_environment(const char* name) {
    const char* value = SDL_getenv(name);
    return value != nullptr && *value != '\0';
}

void set_icon(SDL_Window* window, const WindowIcon& icon) {
    const std::size_t expected = std::size_t{icon.width} * icon.height * 4;
    if (icon.width == 0 || icon.height == 0 || icon.rgba.size() != expected) {
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(icon.rgba.data()), static_cast<int>(icon.width),
        static_cast<int>(icon.height), 32, static_cast<int>(icon.width * 4),
        SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) {
        SDL_SetWindowIcon(window, surface);  // SDL keeps its own copy
        SDL_FreeSurface(surface);
    }
}

}  // namespace

std::string describe_sdl_error(std::string_view what) {
    return std::string(what) + ": " + SDL_GetError();
}

bool windowless_fallback() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) {
        return true;
    }
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    for (std::string_view name : WINDOWLESS_DRIVERS) {
        if (name == driver) {
            return requested == nullptr || name != requested;
        }
    }
    return false;
}

void declare_dpi_awareness() {
    // One scale, read at start from the primary display: with "system" awareness Windows draws
    // the window crisply there and stretches it only on a monitor of another scale.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "system");
}

void skip_absent_wayland() {
    // A Wayland session names its display in WAYLAND_DISPLAY, or hands its children a socket in
    // WAYLAND_SOCKET. Without either, SDL's Wayland driver still looks for a default socket in
    // the runtime directory, and where XDG_RUNTIME_DIR is not set the Wayland library says so
    // on standard error. SDL's setting takes a list: every driver SDL has but Wayland's, in
    // SDL's own order, leaves everything else as it was.
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || set_in_environment("WAYLAND_DISPLAY") ||
        set_in_environment("WAYLAND_SOCKET")) {
        return;
    }
    std::string others;
    bool has_wayland = false;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == WAYLAND_DRIVER) {
            has_wayland = true;
            continue;
        }
        others += (others.empty() ? "" : ",") + std::string(name);
    }
    if (has_wayland && !others.empty()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
    }
}

float display_scale() {
#ifdef _WIN32
    float dpi = 0.0F;
    if (SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) == 0) {
        return scale_from_dpi(dpi);
    }
#endif
    return 1.0F;
}

float scale_from_dpi(float dpi) {
    if (!std::isfinite(dpi) || dpi <= 0.0F) {
        return 1.0F;
    }
    return dpi / BASE_DPI;
}

int to_pixels(int logical, float scale) {
    const double pixels = std::round(static_cast<double>(logical) * scale);
    return static_cast<int>(std::clamp(pixels, 1.0, static_cast<double>(INT_MAX)));
}

WindowSize to_pixels(WindowSize logical, float scale) {
    return {to_pixels(logical.width, scale), to_pixels(logical.height, scale)};
}

WindowPtr open_window(std::string_view app_name, const WindowOptions& options, float scale) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // Hidden until the first frame has been drawn, so that the window never shows empty.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    flags |= options.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= options.decorations ? 0 : SDL_WINDOW_BORDERLESS;
    const int position =
        options.centered ? SDL_WINDOWPOS_CENTERED_DISPLAY(0) : SDL_WINDOWPOS_UNDEFINED;
    const WindowSize size = to_pixels(options.inner_size.value_or(WindowSize{800, 600}), scale);
    const std::string title = options.title.value_or(std::string(app_name));
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), position, position, size.width, size.height, flags);
    if (window == nullptr) {
        return nullptr;
    }
    if (options.min_inner_size) {
        const WindowSize minimum = to_pixels(*options.min_inner_size, scale);
        SDL_SetWindowMinimumSize(window, minimum.width, minimum.height);
    }
    if (options.icon) {
        set_icon(window, *options.icon);
    }
    return WindowPtr(window);
}

}  // namespace platform
