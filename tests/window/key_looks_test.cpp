/*
 * Checks the key layout helpers: key_size for key dimensions from the window size, key_look for
 * hover and press colours and the sunk rectangle, label_font_size for label text, and KEY_GRID
 * with SWITCH_HALVES for the cells. The last part repeats the held-key tests against
 * collect_held_keys and key_in. There the keypad probe and its counter are file-level state that
 * each test sets before the call it measures.
 */
#include "window/key_looks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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
    // The expected sizes fit width (w − 24) / 4 floored at 48 and height (h − 32) / 5 floored at
    // 44: 288 by 380 gives (288 − 24) / 4 = 66 and (380 − 32) / 5 = 69.6, while 217 by 100 gives
    // 48.25 wide but is held at 44 high.
    const KeySizeCase cases[] = {
        {288.0F, 380.0F, {66.0F, 69.6F}},  {200.0F, 200.0F, {48.0F, 44.0F}},  // both minimums
        {328.0F, 424.0F, {76.0F, 78.4F}},  // the window at its start size
        {216.0F, 252.0F, {48.0F, 44.0F}},  // exactly at the minimums
        {217.0F, 100.0F, {48.25F, 44.0F}}, {100.0F, 257.0F, {48.0F, 45.0F}},
    };
    for (const auto& c : cases) {
        const KeySize size = key_size(c.w, c.h);
        // EXPECT_FLOAT_EQ allows a few units of float rounding, so 69.6 and 78.4 need not come out
        // exact.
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
    // The expected colours fit adding 18 to each colour channel on hover and taking 36 on press,
    // clamped to 0..255: black goes to 18 and stays 0, and 100, 200, 30 goes to 118, 218, 48 or to
    // 64, 164, 0. Alpha becomes 255 in both states.
    const LookCase cases[] = {
        {"digit", DIGIT_FILL, {255, 255, 250, 255}, {202, 208, 196, 255}},
        {"equals", EQUALS_FILL, {255, 150, 54, 255}, {219, 96, 0, 255}},
        {"switch half off", SWITCH_OFF_FILL, {158, 178, 158, 255}, {104, 124, 104, 255}},
        {"black", {0, 0, 0, 255}, {18, 18, 18, 255}, {0, 0, 0, 255}},
        {"half transparent", {100, 200, 30, 128}, {118, 218, 48, 255}, {64, 164, 0, 255}},
    };
    const Rect rect = {10.0F, 20.0F, 86.0F, 98.4F};
    for (const auto& c : cases) {
        // Neither pressed nor hovered returns the fill and rect untouched, alpha 128 included.
        EXPECT_EQ(key_look(c.fill, rect, false, false), (KeyLook{c.fill, rect})) << c.name;
        EXPECT_EQ(key_look(c.fill, rect, false, true).fill, c.hovered) << c.name;
        EXPECT_EQ(key_look(c.fill, rect, true, false).fill, c.pressed) << c.name;
        // Pressed wins over hovered.
        EXPECT_EQ(key_look(c.fill, rect, true, true).fill, c.pressed) << c.name;
    }
}

TEST(KeyLook, PressedKeySinksTwoInAndTwoDownKeepingItsBottomEdge) {
    const Rect rect = {10.0F, 20.0F, 86.0F, 98.4F};
    // Pressed moves left and right 2 inward and top 4 down, from 10, 86, 20 to 12, 84, 24, and
    // leaves bottom at 98.4; hover alone keeps the rect.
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
    // Sizes step by code point count: 0 or 1 gives 22, 2 gives 14, 3 or more gives 13, so the
    // three-byte full-width plus still counts as one and takes the large size.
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
        // Checking count_code_points first confirms each case's character count, the value
        // label_font_size is expected to step on.
        EXPECT_EQ(platform::count_code_points(c.label), c.chars) << c.label;
        EXPECT_FLOAT_EQ(label_font_size(c.label), c.size) << c.label;
    }
}

TEST(KeyGrid, EveryCellIsAKeyOnceAndTheSwitchHalvesAreTheToggles) {
    std::vector<CalcKey> seen;
    for (const auto& row : KEY_GRID) {
        for (const KeyCell& cell : row) {
            // A key already seen fails here with its cell's label, so no key may appear twice in
            // the grid.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), cell.key), 0) << cell.label;
            seen.push_back(cell.key);
        }
    }
    // The top-left grid cell is the switch cell: its key is the first half's, the voice toggle,
    // and the second half carries the arrow toggle.
    EXPECT_EQ(KEY_GRID[0][0].key, SWITCH_HALVES[0].key);
    EXPECT_EQ(SWITCH_HALVES[0].key, calc::plain_key(CalcKeyKind::ToggleVoice));
    EXPECT_EQ(SWITCH_HALVES[1].key, calc::plain_key(CalcKeyKind::ToggleArrowClear));
    // Plus and minus are the full-width plus and the minus sign, not ASCII; keyboard_input_test
    // finds these keys by the same labels.
    EXPECT_EQ(KEY_GRID[4][3].label, "\uff0b");
    EXPECT_EQ(KEY_GRID[3][3].label, "\u2212");
}

// --- keys held on the keyboard

using calc::CalcKeyKind;
using calc::Op;
using platform::Key;

// The keypad's multiply key as the system would report it, and how often it was asked.
bool keypad_down = false;
int keypad_asks = 0;
// Counts each call so a test can tell whether collect_held_keys asked for the keypad at all.
bool keypad_probe() {
    ++keypad_asks;
    return keypad_down;
}

struct HeldCase {
    const char* name;
    std::vector<Key> held;
    bool shift;
    bool keypad;
    std::vector<calc::CalcKey> expected;
};

const calc::CalcKey MUL = calc::op_key(Op::Mul);

// Results come in the lookup table's order; X with the keypad, Enter with Equals and two arrows
// each give one key, while X with shift+8 gives times twice.
const HeldCase HELD_CASES[] = {
    {"nothing", {}, false, false, {}},
    {"shift alone", {}, true, false, {}},
    {"eight", {Key::Num8}, false, false, {calc::digit_key('8')}},
    {"shift eight is times", {Key::Num8}, true, false, {MUL}},
    {"shift three stays three", {Key::Num3}, true, false, {calc::digit_key('3')}},
    {"x", {Key::X}, false, false, {MUL}},
    {"keypad multiply", {}, false, true, {MUL}},
    {"x and shift eight", {Key::X, Key::Num8}, true, false, {MUL, MUL}},
    {"x and keypad count once", {Key::X}, false, true, {MUL}},
    {"enter and equals once",
     {Key::Enter, Key::Equals},
     false,
     false,
     {calc::plain_key(CalcKeyKind::Equals)}},
    {"two arrows once",
     {Key::ArrowLeft, Key::ArrowDown},
     false,
     false,
     {calc::plain_key(CalcKeyKind::ToggleArrowClear)}},
    {"each arrow", {Key::ArrowUp}, false, false, {calc::plain_key(CalcKeyKind::ToggleArrowClear)}},
    {"table order, not hold order",
     {Key::V, Key::Backspace, Key::Delete, Key::Escape, Key::Slash, Key::Minus, Key::Plus,
      Key::Period, Key::Num9, Key::Num0},
     false,
     false,
     {calc::digit_key('0'), calc::digit_key('9'), calc::plain_key(CalcKeyKind::Point),
      calc::op_key(Op::Add), calc::op_key(Op::Sub), calc::op_key(Op::Div),
      calc::plain_key(CalcKeyKind::Clear), calc::plain_key(CalcKeyKind::ClearEntry),
      calc::plain_key(CalcKeyKind::Backspace), calc::plain_key(CalcKeyKind::ToggleVoice)}},
    {"keys outside the table", {Key::C, Key::E, Key::Space, Key::Tab, Key::Comma}, true, false, {}},
};

TEST(HeldKeyTable, RowsInTableOrder) {
    for (const HeldCase& c : HELD_CASES) {
        SCOPED_TRACE(c.name);
        platform::HeldKeys held;
        for (Key key : c.held) {
            // Presses carry no modifiers; shift reaches the lookup through begin_frame_input.
            held.apply(platform::KeyEvent{key, true, false, {}});
        }
        platform::Modifiers modifiers;
        modifiers.shift = c.shift;
        platform::Context context(nullptr);
        context.begin_frame_input({}, held, modifiers);
        // Must be set before collect_held_keys, which reads it through the probe.
        keypad_down = c.keypad;
        EXPECT_EQ(collect_held_keys(context, keypad_probe), c.expected);
    }
}

TEST(HeldKeysKeypad, AskedOnlyWhenXIsNotHeld) {
    platform::Context context(nullptr);
    platform::HeldKeys held;
    keypad_down = true;

    keypad_asks = 0;
    context.begin_frame_input({}, held, {});
    collect_held_keys(context, keypad_probe);
    EXPECT_EQ(keypad_asks, 1);

    // X is added to the same set and passed in again, after which the probe goes unasked.
    held.apply(platform::KeyEvent{Key::X, true, false, {}});
    keypad_asks = 0;
    context.begin_frame_input({}, held, {});
    collect_held_keys(context, keypad_probe);
    EXPECT_EQ(keypad_asks, 0);
}

TEST(KeyIn, PlainEqualityOfKeys) {
    const std::vector<calc::CalcKey> held = {calc::digit_key('7'), calc::op_key(Op::Mul),
                                             calc::plain_key(CalcKeyKind::Clear)};
    EXPECT_TRUE(key_in(held, calc::digit_key('7')));
    EXPECT_FALSE(key_in(held, calc::digit_key('8')));
    EXPECT_TRUE(key_in(held, calc::op_key(Op::Mul)));
    EXPECT_FALSE(key_in(held, calc::op_key(Op::Add)));
    EXPECT_TRUE(key_in(held, calc::plain_key(CalcKeyKind::Clear)));
    EXPECT_FALSE(key_in(held, calc::plain_key(CalcKeyKind::ClearEntry)));
    // An empty list never contains a key.
    EXPECT_FALSE(key_in({}, calc::digit_key('7')));
}

}  // namespace
}  // namespace window
