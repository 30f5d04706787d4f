/*
 * Table-driven checks of the display panel's helpers. They cover the number's font size and
 * colour, which depend on its text, the shrinking of the expression font until its layout fits,
 * and the voice indicator's two characters.
 */
#include "window/display_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace window {
namespace {

struct NumberCase {
    std::string display;
    float size;
    Rgba color;
};

TEST(DisplayNumber, SizeByCharactersAndErrorColourForTheErrorTextAlone) {
    // Sizes go by character count, not bytes: up to 10 characters gives 34, 11 to 14 gives 26, and
    // 15 gives 20. The error colour is used only when the text equals the two-character error
    // string exactly.
    const NumberCase cases[] = {
        {"0", 34.0F, NUMBER_COLOR},
        {"1234567890", 34.0F, NUMBER_COLOR},       // 10
        {"-123456.78", 34.0F, NUMBER_COLOR},       // 10, sign and point count
        {"12345678901", 26.0F, NUMBER_COLOR},      // 11
        {"-1234567.890123", 20.0F, NUMBER_COLOR},  // 15
        {"1234567890.123", 26.0F, NUMBER_COLOR},   // 14
        {"123456789012345", 20.0F, NUMBER_COLOR},  // 15
        {"\u9519\u8bef", 34.0F, ERROR_COLOR},      // 错误: two characters, six bytes
        {"\u9519\u8bef ", 34.0F, NUMBER_COLOR},    // only the exact text
        {"\u9519", 34.0F, NUMBER_COLOR},
        {"\u9519\u8bef\u9519\u8bef\u9519\u8bef", 34.0F, NUMBER_COLOR},  // 18 bytes, 6 chars
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(number_font_size(c.display), c.size) << c.display;
        EXPECT_EQ(number_color(c.display), c.color) << c.display;
    }
}

struct FitCase {
    const char* name;
    std::vector<float> heights;  // what the layout gives at 16, 14.5, 13, 11.5, 10
    std::vector<float> tried;
    float chosen;
};

TEST(ExpressionFit, TriesSmallerSizesUntilTheLayoutFitsOrTenIsReached) {
    // A layout fits when its height is at most 52. With 53 at size 16, "fits second" moves on to
    // 14.5 and stops there because 52 fits; "never fits" stops after five tries at 10.
    const FitCase cases[] = {
        {"fits at once", {52, 40, 30, 20, 10}, {16.0F}, 16.0F},
        {"fits second", {53, 52, 30, 20, 10}, {16.0F, 14.5F}, 14.5F},
        {"fits third", {80, 60, 45, 20, 10}, {16.0F, 14.5F, 13.0F}, 13.0F},
        {"fits at 11.5", {80, 60, 55, 52, 10}, {16.0F, 14.5F, 13.0F, 11.5F}, 11.5F},
        {"fits at 10", {80, 60, 55, 53, 52}, {16.0F, 14.5F, 13.0F, 11.5F, 10.0F}, 10.0F},
        {"never fits", {900, 800, 700, 600, 500}, {16.0F, 14.5F, 13.0F, 11.5F, 10.0F}, 10.0F},
    };
    for (const auto& c : cases) {
        std::vector<float> tried;
        const float chosen = fit_expression(52.0F, [&](float size) {
            // The layout is indexed by call count, so a sixth call throws from at() and fails the
            // test.
            const float height = c.heights.at(tried.size());
            tried.push_back(size);
            return height;
        });
        EXPECT_EQ(tried, c.tried) << c.name;
        EXPECT_FLOAT_EQ(chosen, c.chosen) << c.name;
    }
}

TEST(VoiceIndicator, ReadsShengWhenOnAndJingWhenOff) {
    EXPECT_EQ(voice_indicator(true), "\u58f0");
    EXPECT_EQ(voice_indicator(false), "\u9759");
}

}  // namespace
}  // namespace window
