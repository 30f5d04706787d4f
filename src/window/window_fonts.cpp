/*
 * Declares, before the first frame, every font size the window uses and the glyphs needed at each.
 * Key and switch labels go in at their own label size, the indicators at the indicator size, the
 * operator signs at every expression size, and the error text at the size its length picks. A
 * notice's text and link are declared separately at the notice size.
 */
#include "window/window_fonts.h"

#include "calc/calculator.h"
#include "calc/op.h"
#include "window/credit_line.h"
#include "window/display_panel.h"
#include "window/key_grid.h"
#include "window/key_looks.h"

namespace window {

void declare_window_fonts(platform::Context& context) {
    for (const platform::FontSize& size : WINDOW_FONT_SIZES) {
        context.use_font_size(size);
    }
    const auto label = [&](std::string_view text) {
        // Each label is declared at the size label_font_size gives for that same label, so
        // one-character labels land at 22 and two-character ones at 14.
        context.use_glyphs({label_font_size(text)}, text);
    };
    for (const auto& row : KEY_GRID) {
        for (const KeyCell& cell : row) {
            // This includes the empty label of the top row's first cell.
            label(cell.label);
        }
    }
    for (const SwitchHalf& half : SWITCH_HALVES) {
        label(half.label_on);
        label(half.label_off);
    }
    for (std::string_view indicator : {VOICE_ON_INDICATOR, VOICE_OFF_INDICATOR}) {
        context.use_glyphs({INDICATOR_SIZE}, indicator);
    }
    // The expression line holds numbers and the operators' signs, at any of its sizes.
    for (float size : EXPRESSION_SIZES) {
        for (std::string_view sign : calc::OP_SYMBOLS) {
            context.use_glyphs({size}, sign);
        }
    }
    context.use_glyphs({number_font_size(calc::ERROR_TEXT)}, calc::ERROR_TEXT);
}

void declare_credit_glyphs(platform::Context& context, const credit::CreditInfo& credit) {
    // The text and the link share the one notice size.
    const platform::FontSize size = {CREDIT_FONT_SIZE};
    context.use_glyphs(size, credit.text);
    context.use_glyphs(size, credit.link);
}

}  // namespace window
