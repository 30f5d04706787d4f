/*
 * Builds the title text, decodes the PNG icon through stb_image, and creates the application. The
 * creator installs the font and colours, sets the clear colour and returns a CalculatorWindow.
 * That window's hooks pass each frame on to frame_logic and frame_ui, and its shown hook starts
 * the notice fetch.
 */
#include "window/startup.h"

#include <imgui.h>
#include <stb_image.h>

#include <climits>
#include <utility>

#include "window/cjk_font.h"
#include "window/credit_line.h"
#include "window/frame_ui.h"
#include "window/visuals.h"

namespace window {

std::string window_title(std::string_view name, std::string_view version) {
    std::string title(name);
    title += " V";
    title += version;
    return title;
}

std::shared_ptr<const platform::WindowIcon> decode_icon(std::span<const std::uint8_t> png) {
    // stb_image takes the length as an int, so larger inputs are refused before the cast; empty
    // input is refused too.
    if (png.empty() || png.size() > static_cast<std::size_t>(INT_MAX)) {
        return nullptr;
    }
    int width = 0;
    int height = 0;
    int channels_in_file = 0;
    // Any colour type or bit depth comes out as 8-bit RGBA.
    stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width,
                                            &height, &channels_in_file, STBI_rgb_alpha);
    if (pixels == nullptr) {
        return nullptr;
    }
    auto icon = std::make_shared<platform::WindowIcon>();
    icon->width = static_cast<std::uint32_t>(width);
    icon->height = static_cast<std::uint32_t>(height);
    // Four bytes per pixel because STBI_rgb_alpha was requested; a 32 by 32 icon copies 4096 bytes
    // before stb's buffer is freed.
    icon->rgba.assign(pixels, pixels + std::size_t{icon->width} * icon->height * 4);
    stbi_image_free(pixels);
    return icon;
}

void CalculatorWindow::logic(platform::Context& context) {
    frame_logic(app, context);
}

void CalculatorWindow::ui(platform::Context& context) {
    // The probe held in the field is handed on, so frame_ui asks whichever probe that field holds.
    frame_ui(app, context, numpad_multiply_down);
}

void CalculatorWindow::shown(platform::Context& context) {
    // The receiver is kept in the app state, and the fetch starts only once the window is shown.
    app.credit_rx = start_credit_fetch(context);
}

std::unique_ptr<platform::App> create_app(platform::Context& context) {
    // Runs before the style and the first frame, since the shell calls the creator once before
    // drawing anything.
    install_cjk_font(context);
    apply_visuals(ImGui::GetStyle());
    context.set_clear_color(BACKDROP_FILL);
    auto window = std::make_unique<CalculatorWindow>();  // a new calculator, both switches on
    window->app.credit_info = default_credit();
    return window;
}

}  // namespace window
