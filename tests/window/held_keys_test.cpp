/*
 * Checks collect_held_keys, which turns the keys held this frame, the shift modifier and a keypad
 * probe into calculator keys. Each case presses its keys into a fresh platform::HeldKeys, hands
 * them with the modifiers to a Context through begin_frame_input, sets what the probe reports, and
 * compares the returned list. The probe and its call counter are file-level state shared by the
 * table and count tests, so each test sets them before the call it measures. key_in is checked
 * last as a plain membership test by equality.
 */
#include "window/held_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace window {
namespace {

using calc::CalcKeyKind;
using calc::Op;

// The keypad's multiply key as the system would report it, and how often it was asked.
bool keypad_down = false;
// Reset by a test just before the call it counts, since every probe call adds to it.
int keypad_asks = 0;
// Passed to collect_held_keys in place of asking the system; each call is counted.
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

// Expected lists follow the lookup table's order, not hold order; keys that map to one calculator
// key give it once, except X with shift+8, which gives times twice, while shift leaves 3 a digit.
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
            // Each event is a first press with no repeat and no modifiers; shift reaches the
            // lookup only through the Modifiers passed below.
            held.apply(platform::KeyEvent{key, true, false, {}});
        }
        platform::Modifiers modifiers;
        modifiers.shift = c.shift;
        platform::Context context(nullptr);
        context.begin_frame_input({}, held, modifiers);
        // Set before collect_held_keys, which reads it through the probe during that call.
        keypad_down = c.keypad;
        EXPECT_EQ(collect_held_keys(context, keypad_probe), c.expected);
    }
}

// With X held the probe is not called at all, so a true keypad state adds no second times key.
TEST(HeldKeysKeypad, AskedOnlyWhenXIsNotHeld) {
    platform::Context context(nullptr);
    platform::HeldKeys held;
    keypad_down = true;

    keypad_asks = 0;
    context.begin_frame_input({}, held, {});
    collect_held_keys(context, keypad_probe);
    EXPECT_EQ(keypad_asks, 1);

    // The same HeldKeys gains X and is handed in again, since the context works from the set given
    // to begin_frame_input.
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
    // An empty list holds no key.
    EXPECT_FALSE(key_in({}, calc::digit_key('7')));
}

}  // namespace
}  // namespace window
