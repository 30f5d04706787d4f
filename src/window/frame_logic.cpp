#include "window/frame_logic.h"

#include "speech/playback.h"
#include "window/calculator_app.h"
#include "window/keyboard_input.h"
#include "window/window_fonts.h"

namespace window {

bool receive_credit(CalculatorApp& app) {
    auto received = app.credit_rx.try_recv();
    if (received.status != platform::RecvStatus::Value) {
        return false;  // nothing yet, or never anything: both leave the notice on show
    }
    app.credit_info = std::move(*received.value);
    return true;
}

void frame_logic(CalculatorApp& app, platform::Context& context) {
    if (receive_credit(app)) {
        // A notice may bring characters the font atlas does not hold yet.
        declare_credit_glyphs(context, app.credit_info);
    }
    context.drop_keyboard_focus();
    // The switch is read once, before the scan: no key of this frame can flip it.
    const auto chars = collect_input_chars(context.events(), app.arrow_clear);
    for (char32_t ch : chars) {
        if (const auto key = char_to_key(ch)) {
            press(app, *key, speech::speak);
        }
    }
}

}  // namespace window
