#include "window/key_looks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/utf8.h"
#include "window/key_grid.h"

namespace window {
namespace {

struct KeySizeCase {
    float w, h;
    KeySize expected;
};

TEST(KeySize, FillsTheRoomLeftButNeverBelowTheMinimum) {
    const KeySizeCase cases[] = {
        {288.0F, 380.0F, {66.0F, 69.6F}},  {200.0F, 200.0F, {48.0F, 44.0F}},  // both minimums
        {328.0F, 424.0F, {76.0F, 78.4F}},  // the window at its start size
        {216.0F, 252.0F, {48.0F, 44.0F}},  // exactly at the minimums
        {217.0F, 100.0F, {48.25F, 44.0F}}, {100.0F, 257.0F, {48.0F, 45.0F}},
    };
    for (const auto& c : cases) {
        const KeySize size = key_size(c.w, c.h);
        EXPECT_FLOAT_EQ(size.width, c.expected.width) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(size.height, c.expected.height) << c.w << "x" << c.h;
    }
}

struct LookCase {
    const char* name;
    Rgba fill;
    Rgba hovered;
    Rgba pressed;
};

TEST(KeyLook, HoverLightensAndPressDarkensEachChannelWithinRange) {
    const LookCase cases[] = {
        {"digit", DIGIT_FILL, {255, 255, 250, 255}, {202, 208, 196, 255}},
        {"equals", EQUALS_FILL, {255, 150, 54, 255}, {219, 96, 0, 255}},
        {"switch half off", SWITCH_OFF_FILL, {158, 178, 158, 255}, {104, 124, 104, 255}},
        {"black", {0, 0, 0, 255}, {18, 18, 18, 255}, {0, 0, 0, 255}},
        {"half transparent", {100, 200, 30, 128}, {118, 218, 48, 255}, {64, 164, 0, 255}},
    };
    const Rect rect = {10.0F, 20.0F, 86.0F, 98.4F};
    for (const auto& c : cases) {
        EXPECT_EQ(key_look(c.fill, rect, false, false), (KeyLook{c.fill, rect})) << c.name;
        EXPECT_EQ(key_look(c.fill, rect, false, true).fill, c.hovered) << c.name;
        EXPECT_EQ(key_look(c.fill, rect, true, false).fill, c.pressed) << c.name;
        // Pressed wins over hovered.
        EXPECT_EQ(key_look(c.fill, rect, true, true).fill, c.pressed) << c.name;
    }
}

TEST(KeyLook, PressedKeySinksTwoInAndTwoDownKeepingItsBottomEdge) {
    const Rect rect = {10.0F, 20.0F, 86.0F, 98.4F};
    const Rect sunk = key_look(DIGIT_FILL, rect, true, false).rect;
    EXPECT_FLOAT_EQ(sunk.left, 12.0F);
    EXPECT_FLOAT_EQ(sunk.right, 84.0F);
    EXPECT_FLOAT_EQ(sunk.top, 24.0F);
    EXPECT_FLOAT_EQ(sunk.bottom, 98.4F);
    EXPECT_EQ(key_look(DIGIT_FILL, rect, false, true).rect, rect);
}

struct LabelCase {
    const char* label;
    std::size_t chars;
    float size;
};

TEST(LabelSize, FollowsCharactersNotBytes) {
    const LabelCase cases[] = {
        {"", 0, 22.0F},
        {"C", 1, 22.0F},
        {"\uff0b", 1, 22.0F},  // ＋, three bytes
        {"\u00f7", 1, 22.0F},  // ÷, two bytes
        {"CE", 2, 14.0F},
        {"\u9000\u683c", 2, 14.0F},  // 退格, six bytes
        {"\u8bed\u97f3", 2, 14.0F},  // 语音
        {"\u5411\u5173", 2, 14.0F},  // 向关
        {"abc", 3, 13.0F},
        {"\u9519\u8bef\u9519\u8bef", 4, 13.0F},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::count_code_points(c.label), c.chars) << c.label;
        EXPECT_FLOAT_EQ(label_font_size(c.label), c.size) << c.label;
    }
}

TEST(KeyGrid, EveryCellIsAKeyOnceAndTheSwitchHalvesAreTheToggles) {
    std::vector<CalcKey> seen;
    for (const auto& row : KEY_GRID) {
        for (const KeyCell& cell : row) {
            EXPECT_EQ(std::count(seen.begin(), seen.end(), cell.key), 0) << cell.label;
            seen.push_back(cell.key);
        }
    }
    EXPECT_EQ(KEY_GRID[0][0].key, SWITCH_HALVES[0].key);
    EXPECT_EQ(SWITCH_HALVES[0].key, calc::plain_key(CalcKeyKind::ToggleVoice));
    EXPECT_EQ(SWITCH_HALVES[1].key, calc::plain_key(CalcKeyKind::ToggleArrowClear));
    EXPECT_EQ(KEY_GRID[4][3].label, "\uff0b");
    EXPECT_EQ(KEY_GRID[3][3].label, "\u2212");
}

}  // namespace
}  // namespace window
