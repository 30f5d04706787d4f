/*
 * Checks two table-driven mappings of keyboard input: char_to_key turns one typed character into a
 * calculator key or none, and collect_input_chars flattens one frame's input events into the
 * characters to be passed on, in arrival order. The character table pins which ASCII letters and
 * symbols act, and that look-alike Unicode signs, small c and e, and control characters give
 * nothing. The event table shows that text events contribute their typed characters as they are,
 * while a few named keys add a mapped character of their own, subject to repeats, modifiers and
 * the arrow switch.
 */
#include "main/keyboard_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace window {
namespace {

using calc::CalcKey;
using calc::CalcKeyKind;
using calc::Op;
using platform::InputEvent;
using platform::Key;
using platform::KeyEvent;
using platform::Modifiers;
using platform::TextEvent;

// One row of the table: the character fed in and the key expected back, with std::nullopt meaning
// the character maps to nothing; name becomes the test instance's suffix.
struct CharCase {
    const char* name;
    char32_t ch;
    std::optional<CalcKey> key;
};

// Both cases of x and v act, but only capital C and E do, so small c and e must stay unmapped;
// non-ASCII signs such as U+2212 and fullwidth forms are refused rather than folded to their ASCII
// look-alikes.
const CharCase CHAR_CASES[] = {
    {"digit_0", U'0', calc::digit_key('0')},
    {"digit_7", U'7', calc::digit_key('7')},
    {"digit_9", U'9', calc::digit_key('9')},
    {"point", U'.', calc::plain_key(CalcKeyKind::Point)},
    {"plus", U'+', calc::op_key(Op::Add)},
    {"hyphen_minus", U'-', calc::op_key(Op::Sub)},
    {"asterisk", U'*', calc::op_key(Op::Mul)},
    {"capital_x", U'X', calc::op_key(Op::Mul)},
    {"small_x", U'x', calc::op_key(Op::Mul)},
    {"slash", U'/', calc::op_key(Op::Div)},
    {"equals", U'=', calc::plain_key(CalcKeyKind::Equals)},
    {"capital_c", U'C', calc::plain_key(CalcKeyKind::Clear)},
    {"capital_e", U'E', calc::plain_key(CalcKeyKind::ClearEntry)},
    {"backspace", U'\b', calc::plain_key(CalcKeyKind::Backspace)},
    {"capital_v", U'V', calc::plain_key(CalcKeyKind::ToggleVoice)},
    {"small_v", U'v', calc::plain_key(CalcKeyKind::ToggleVoice)},
    {"small_c", U'c', std::nullopt},
    {"small_e", U'e', std::nullopt},
    {"comma", U',', std::nullopt},
    {"space", U' ', std::nullopt},
    {"minus_sign", U'\u2212', std::nullopt},
    {"times_sign", U'\u00d7', std::nullopt},
    {"division_sign", U'\u00f7', std::nullopt},
    {"fullwidth_seven", U'\uff17', std::nullopt},
    {"fullwidth_plus", U'\uff0b', std::nullopt},
    {"letter_a", U'a', std::nullopt},
    {"nul", U'\0', std::nullopt},
    {"delete_char", U'\x7f', std::nullopt},
    {"line_feed", U'\n', std::nullopt},
};

class CharToKey : public testing::TestWithParam<CharCase> {};

TEST_P(CharToKey, GivesTheTabledKeyOrNone) {
    // Compares the optionals whole, so an absent key must be absent and a present one must match
    // in kind and in any payload such as the digit or operator.
    EXPECT_EQ(char_to_key(GetParam().ch), GetParam().key);
}

// Names each instance after its row so a failure points at the character; the names must be valid
// identifiers, hence the underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CharToKey, testing::ValuesIn(CHAR_CASES),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// ToggleArrowClear must never be reachable by typing: every code point from 0 through 0xFFFF is
// tried, and ASSERT stops at the first one that gives it, printing its code point.
TEST(CharToKey, NoCharacterFlipsTheArrowSwitch) {
    for (char32_t ch = 0; ch < 0x10000; ++ch) {
        const auto key = char_to_key(ch);
        ASSERT_FALSE(key && key->kind == CalcKeyKind::ToggleArrowClear)
            << "U+" << static_cast<std::uint32_t>(ch);
    }
}

// NONE value-initialises every flag to false; SHIFT, CTRL and ALT each set exactly one flag by its
// position in Modifiers.
constexpr Modifiers NONE{};
constexpr Modifiers SHIFT{false, false, true};
constexpr Modifiers CTRL{false, true, false};
constexpr Modifiers ALT{true, false, false};

// The three helpers differ only in the two flags after the key: press sets the first, repeat sets
// both, release sets neither, and the event table relies on these three shapes being treated
// differently.
InputEvent press(Key key, Modifiers mods = NONE) {
    return KeyEvent{key, true, false, mods};
}
InputEvent repeat(Key key) {
    return KeyEvent{key, true, true, NONE};
}
InputEvent release(Key key) {
    return KeyEvent{key, false, false, NONE};
}
// The text is UTF-8 as the platform delivers it; collect_input_chars decodes it into characters.
InputEvent text(std::string typed) {
    return TextEvent{std::move(typed)};
}

// events is one frame's input, arrow_clear the switch state passed alongside it, and chars the
// exact sequence expected back.
struct CollectCase {
    const char* name;
    std::vector<InputEvent> events;
    bool arrow_clear;
    std::u32string chars;
};

// Named keys emit the character that char_to_key maps to their action: Escape and the arrows give
// C, Enter gives =, Backspace gives \b and Delete gives E. Escape, Enter and the arrows act only
// on a first press, while Backspace and Delete act on every repeat too. Keys whose text arrives as
// a separate event, such as digits and the space bar, add nothing themselves, so each character is
// counted once.
const CollectCase COLLECT_CASES[] = {
    {"no_events", {}, true, U""},
    {"text_then_enter_in_order", {text("12"), text("+"), press(Key::Enter)}, true, U"12+="},
    {"text_kept_as_typed_for_char_to_key", {text("c,\u2212 ")}, true, U"c,\u2212 "},
    {"digit_key_adds_only_its_text", {press(Key::Num7), text("7"), release(Key::Num7)}, true, U"7"},
    {"repeated_text_counts_again", {text("7"), repeat(Key::Num7), text("7")}, true, U"77"},
    {"escape_once_not_on_repeat", {press(Key::Escape), repeat(Key::Escape)}, true, U"C"},
    {"enter_once_not_on_repeat", {press(Key::Enter), repeat(Key::Enter)}, true, U"="},
    {"backspace_on_every_repeat",
     {press(Key::Backspace), repeat(Key::Backspace), repeat(Key::Backspace)},
     true,
     U"\b\b\b"},
    {"delete_on_every_repeat", {press(Key::Delete), repeat(Key::Delete)}, true, U"EE"},
    {"arrows_clear_while_switch_on",
     {press(Key::ArrowDown), press(Key::ArrowLeft), press(Key::ArrowRight), press(Key::ArrowUp)},
     true,
     U"CCCC"},
    {"arrow_repeat_does_nothing", {press(Key::ArrowLeft), repeat(Key::ArrowLeft)}, true, U"C"},
    {"arrows_do_nothing_while_switch_off",
     {press(Key::ArrowDown), press(Key::ArrowUp), press(Key::Escape)},
     false,
     U"C"},
    {"ctrl_blocks_every_key",
     {press(Key::Escape, CTRL), press(Key::Enter, CTRL), press(Key::Backspace, CTRL),
      press(Key::Delete, CTRL), press(Key::ArrowLeft, CTRL)},
     true,
     U""},
    {"alt_blocks_every_key",
     {press(Key::Escape, ALT), press(Key::Enter, ALT), press(Key::Backspace, ALT),
      press(Key::Delete, ALT), press(Key::ArrowLeft, ALT)},
     true,
     U""},
    {"shift_does_not_block", {press(Key::Enter, SHIFT), press(Key::Escape, SHIFT)}, true, U"=C"},
    {"releases_never_act",
     {release(Key::Escape), release(Key::Enter), release(Key::Backspace), release(Key::Delete),
      release(Key::ArrowUp)},
     true,
     U""},
    {"keys_outside_the_table",
     {press(Key::Tab), press(Key::Space), press(Key::Insert), press(Key::C), press(Key::E),
      press(Key::Equals), press(Key::Period)},
     true,
     U""},
    {"space_bar_types_a_space_only", {press(Key::Space), text(" ")}, true, U" "},
    {"other_events_pass", {platform::OtherEvent{}, text("5"), platform::OtherEvent{}}, true, U"5"},
};

class CollectInputChars : public testing::TestWithParam<CollectCase> {};

TEST_P(CollectInputChars, ListsTheFramesCharactersInOrder) {
    const auto chars = collect_input_chars(GetParam().events, GetParam().arrow_clear);
    // The result is copied into a std::u32string so the whole sequence, order included, is
    // compared in one check.
    EXPECT_EQ(std::u32string(chars.begin(), chars.end()), GetParam().chars);
}

INSTANTIATE_TEST_SUITE_P(Cases, CollectInputChars, testing::ValuesIn(COLLECT_CASES),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace window
