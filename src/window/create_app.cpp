/*
 * Both hooks forward to frame_logic and frame_ui over the window's one CalculatorApp. create_app
 * prepares that state once, in a fixed order.
 */
#include "window/create_app.h"

#include "window/app_constants.h"
#include "window/calculator_app.h"
#include "window/cjk_font.h"
#include "window/credit_fetch_start.h"
#include "window/frame_ui.h"
#include "window/window_fonts.h"

namespace window {

void CalculatorWindow::logic(platform::Context& context) {
    frame_logic(app, context);
}

void CalculatorWindow::ui(platform::Context& context) {
    frame_ui(app, context, numpad_multiply_down);
}

std::unique_ptr<platform::App> create_app(platform::Context& context) {
    install_cjk_font(context);
    context.set_clear_color(BACKDROP_FILL);
    auto credit_rx = start_credit_fetch(context);

    auto window = std::make_unique<CalculatorWindow>();  // a new calculator, both switches on
    window->app.credit_rx = std::move(credit_rx);
    // The built-in notice shows until the download delivers one.
    window->app.credit_info = default_credit();

    // The fonts are declared only after the notice is stored, because declare_credit_glyphs reads
    // its text to find the characters the atlas needs.
    declare_window_fonts(context);
    declare_credit_glyphs(context, window->app.credit_info);
    return window;
}

}  // namespace window
