/*
 * Tests the display-scale helpers: scale_from_dpi divides by 96 and gives 1 for zero, negative,
 * NaN or infinite input, and to_pixels multiplies a logical size by the scale, rounds to the
 * nearest pixel, keeps at least one pixel and stops at the largest int.
 */
#include "platform/sdl_window.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

TEST(DisplayScale, ResolutionGivesTheScaleAndNonsenseGivesOne) {
    constexpr float NAN_DPI = std::numeric_limits<float>::quiet_NaN();
    constexpr float INF_DPI = std::numeric_limits<float>::infinity();
    const struct {
        float dpi;
        float scale;
    } cases[] = {
        {96.0F, 1.0F}, {120.0F, 1.25F}, {144.0F, 1.5F},  {192.0F, 2.0F},  {72.0F, 0.75F},
        {0.0F, 1.0F},  {-144.0F, 1.0F}, {NAN_DPI, 1.0F}, {INF_DPI, 1.0F},
    };
    // For example, 120 / 96 = 1.25 and 72 / 96 = 0.75, while 0 and -144 fall back to 1 rather than
    // being divided.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(scale_from_dpi(c.dpi), c.scale) << "dpi " << c.dpi;
    }
}

TEST(DisplayScale, WindowSizesInTheDisplaysPixels) {
    const struct {
        WindowSize logical;
        float scale;
        WindowSize pixels;
    } cases[] = {
        {{380, 620}, 1.0F, {380, 620}},    // the window at 100%
        {{380, 620}, 1.5F, {570, 930}},    // 144 dots per inch
        {{380, 620}, 1.25F, {475, 775}},   //
        {{380, 620}, 2.0F, {760, 1240}},   //
        {{340, 580}, 1.5F, {510, 870}},    // the minimum size scales with it
        {{340, 580}, 1.75F, {595, 1015}},  //
        {{341, 3}, 1.25F, {426, 4}},       // 426.25 and 3.75 round to the nearest
        {{1, 1}, 0.25F, {1, 1}},           // never below one pixel
    };
    // 341 × 1.25 = 426.25 rounds down to 426 and 3 × 1.25 = 3.75 rounds up to 4; 1 × 0.25 = 0.25
    // would round to 0 but is held at 1.
    for (const auto& c : cases) {
        const WindowSize got = to_pixels(c.logical, c.scale);
        EXPECT_EQ(got.width, c.pixels.width) << c.logical.width << " at " << c.scale;
        EXPECT_EQ(got.height, c.pixels.height) << c.logical.height << " at " << c.scale;
    }
}

TEST(DisplayScale, AHugeScaleStopsAtTheLargestSize) {
    // 380 × 1e30 is far beyond int's range; the single-value overload saturates to the largest int
    // instead of overflowing.
    EXPECT_EQ(to_pixels(380, 1e30F), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace platform
