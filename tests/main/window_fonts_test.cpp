// Every size and every character the window draws is declared for baking before the first
// frame, so that no text is drawn with a stand-in size or a missing glyph.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator.h"
#include "main/credit_line.h"
#include "main/display_panel.h"
#include "main/key_grid.h"
#include "main/key_looks.h"
#include "main/window_fonts.h"
#include "platform/printable_text.h"

namespace window {
namespace {

using platform::FontFamily;
using platform::FontSize;

// Linear search with FontSize's equality, so every size the window draws must appear in
// WINDOW_FONT_SIZES verbatim.
bool declared(FontSize size) {
    return std::find(WINDOW_FONT_SIZES.begin(), WINDOW_FONT_SIZES.end(), size) !=
           WINDOW_FONT_SIZES.end();
}

// Gathers the fixed strings the window can show: every key label, both labels of each switch half,
// the two voice indicators, the error text and the operator symbols. Both tests run over this
// list, so a newly drawn string is checked only once it is added here.
std::vector<std::string_view> drawn_texts() {
    std::vector<std::string_view> texts;
    for (const auto& row : KEY_GRID) {
        for (const KeyCell& cell : row) {
            texts.push_back(cell.label);
        }
    }
    for (const SwitchHalf& half : SWITCH_HALVES) {
        texts.push_back(half.label_on);
        texts.push_back(half.label_off);
    }
    texts.push_back(VOICE_ON_INDICATOR);
    texts.push_back(VOICE_OFF_INDICATOR);
    texts.push_back(calc::ERROR_TEXT);
    for (std::string_view op : calc::OP_SYMBOLS) {
        texts.push_back(op);  // in the expression line
    }
    return texts;
}

// Lists each size the drawing code can ask for and requires it to be declared: the credit and
// indicator sizes, every expression size, the label size of each drawn text and of a plain ASCII
// label, and the monospace number size at one, eleven and fifteen digits.
TEST(WindowFonts, EverySizeDrawnIsDeclared) {
    std::vector<FontSize> used = {{FontFamily::Proportional, CREDIT_FONT_SIZE},
                                  {FontFamily::Proportional, INDICATOR_SIZE}};
    for (float size : EXPRESSION_SIZES) {
        used.push_back({FontFamily::Proportional, size});
    }
    for (std::string_view text : drawn_texts()) {
        used.push_back({FontFamily::Proportional, label_font_size(text)});
    }
    used.push_back({FontFamily::Proportional, label_font_size("abc")});
    for (const char* number : {"0", "12345678901", "123456789012345"}) {
        used.push_back({FontFamily::Monospace, number_font_size(number)});
    }
    for (const FontSize& size : used) {
        EXPECT_TRUE(declared(size))
            << (size.family == FontFamily::Monospace ? "mono " : "") << size.pixels;
    }
}

// Code points up to 0x7E count as already baked; any other character in drawn text must appear in
// WINDOW_GLYPHS, which must itself decode as UTF-8.
TEST(WindowFonts, EveryCharacterBeyondLatin1IsDeclared) {
    const auto glyphs = platform::decode_utf8(WINDOW_GLYPHS);
    ASSERT_TRUE(glyphs.has_value());
    for (std::string_view text : drawn_texts()) {
        const auto chars = platform::decode_utf8(text);
        ASSERT_TRUE(chars.has_value()) << text;
        for (char32_t ch : *chars) {
            EXPECT_TRUE(ch <= 0x7E || glyphs->find(ch) != std::u32string::npos)
                << text << " U+" << std::hex << static_cast<unsigned>(ch);
        }
    }
}

}  // namespace
}  // namespace window
