// Every size and every character the window draws is declared for baking before the first
// frame, at the size it is drawn at, so that no text is drawn with a stand-in size or a
// missing glyph; and sizes do not carry characters they never draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator.h"
#include "calc/op.h"
#include "platform/utf8.h"
#include "window/credit_line.h"
#include "window/display_panel.h"
#include "window/key_grid.h"
#include "window/key_looks.h"
#include "window/window_fonts.h"

namespace window {
namespace {

using platform::FontSize;

struct Drawn {
    FontSize size;
    std::string_view text;
};

FontSize proportional(float pixels) {
    return {pixels};
}

const credit::CreditInfo NOTICE = {"\u5f00\u53d1\u516c\u53f8\uff1aBrellwick", "maker.example",
                                   "https://maker.example/"};

// What the window draws and where, written from the drawing code's point of view.
std::vector<Drawn> drawn() {
    std::vector<Drawn> texts;
    for (const auto& row : KEY_GRID) {
        for (const KeyCell& cell : row) {
            texts.push_back({proportional(label_font_size(cell.label)), cell.label});
        }
    }
    for (const SwitchHalf& half : SWITCH_HALVES) {
        texts.push_back({proportional(label_font_size(half.label_on)), half.label_on});
        texts.push_back({proportional(label_font_size(half.label_off)), half.label_off});
    }
    texts.push_back({proportional(INDICATOR_SIZE), VOICE_ON_INDICATOR});
    texts.push_back({proportional(INDICATOR_SIZE), VOICE_OFF_INDICATOR});
    for (float size : EXPRESSION_SIZES) {
        texts.push_back({proportional(size), "12.5\u00f73\u22127\u00d72+1="});
    }
    texts.push_back({{number_font_size(calc::ERROR_TEXT)}, calc::ERROR_TEXT});
    for (const char* number : {"0", "-0.25", "12345678901", "123456789012345"}) {
        texts.push_back({{number_font_size(number)}, number});
    }
    texts.push_back({proportional(CREDIT_FONT_SIZE), NOTICE.text});
    texts.push_back({proportional(CREDIT_FONT_SIZE), NOTICE.link});
    return texts;
}

class WindowFonts : public testing::Test {
  protected:
    WindowFonts() : context_(nullptr) {
        declare_window_fonts(context_);
        declare_credit_glyphs(context_, NOTICE);
    }
    const platform::FontPlan& plan() const { return context_.font_plan(); }
    platform::Context context_;
};

TEST_F(WindowFonts, EverySizeDrawnIsDeclaredAmongTheWindowsSizes) {
    std::vector<FontSize> used;
    for (const Drawn& text : drawn()) {
        used.push_back(text.size);
    }
    used.push_back(proportional(label_font_size("abc")));
    for (const FontSize& size : used) {
        EXPECT_NE(std::find(WINDOW_FONT_SIZES.begin(), WINDOW_FONT_SIZES.end(), size),
                  WINDOW_FONT_SIZES.end())
            << size.pixels;
        EXPECT_TRUE(plan().sizes().contains(size)) << size.pixels;
    }
}

TEST_F(WindowFonts, EveryCharacterIsDeclaredAtTheSizeItIsDrawnAt) {
    for (const Drawn& text : drawn()) {
        const auto chars = platform::decode_utf8(text.text);
        ASSERT_TRUE(chars.has_value()) << text.text;
        const auto& baked = plan().chars(text.size);
        for (char32_t ch : *chars) {
            EXPECT_TRUE((ch >= 0x20 && ch <= 0x7E) || baked.contains(ch))
                << text.text << " at " << text.size.pixels << ": U+" << std::hex
                << static_cast<unsigned>(ch);
        }
    }
}

TEST_F(WindowFonts, SizesCarryOnlyTheCharactersDrawnAtThem) {
    // Only the expression line draws at these: numbers and operator signs, no CJK.
    for (float pixels : {10.0F, 11.5F, 14.5F, 16.0F}) {
        const auto& chars = plan().chars(proportional(pixels));
        EXPECT_TRUE(std::all_of(chars.begin(), chars.end(), [](char32_t ch) {
            return ch < 0x3000;
        })) << pixels;
        EXPECT_TRUE(chars.contains(U'\u2212')) << pixels;
    }
    // The full-width plus is a one-character key label; nothing else draws it.
    for (const FontSize& size : WINDOW_FONT_SIZES) {
        EXPECT_EQ(plan().chars(size).contains(U'\uff0b'), size == proportional(22.0F))
            << size.pixels;
    }
    EXPECT_TRUE(plan().chars({20.0F}).empty());
}

}  // namespace
}  // namespace window
