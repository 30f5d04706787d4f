/*
 * Checks the two steps that turn keyboard input into calculator keys: collect_input_chars reduces
 * a frame's events to characters, and char_to_key maps each character to a key. Expected keys are
 * found by the label on the window through KEY_GRID and SWITCH_HALVES, so the mapping is tested
 * against what the user reads rather than against key constructors. The key events that act come
 * out as characters the typed table also maps, such as '=' for Enter and 'E' for Delete.
 */
#include "window/keyboard_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "window/key_grid.h"

namespace window {
namespace {

using calc::CalcKey;
using calc::CalcKeyKind;
using platform::InputEvent;
using platform::Key;
using platform::KeyEvent;
using platform::Modifiers;
using platform::TextEvent;

// A key on the window, found by the label the user reads on it: a grid cell, or the half of
// the switch cell that shows that label while its switch is on.
std::optional<CalcKey> key_labelled(std::string_view label) {
    // Grid cells are searched before the switch halves; blank labels are skipped and only a half's
    // label_on is matched, so an unknown label gives nullopt.
    for (const auto& row : KEY_GRID) {
        for (const KeyCell& cell : row) {
            if (!cell.label.empty() && cell.label == label) {
                return cell.key;
            }
        }
    }
    for (const SwitchHalf& half : SWITCH_HALVES) {
        if (half.label_on == label) {
            return half.key;
        }
    }
    return std::nullopt;
}

// Each character that stands for a key, with the label of the key the user means by it.
struct CharMeaning {
    char32_t ch;
    std::string_view label;
};

// Both cases of X and V count, but only capital C and E; '*', 'x' and 'X' all mean the times key,
// and '\b' means the key labelled 退格.
const CharMeaning CHAR_MEANINGS[] = {
    {U'0', "0"},
    {U'1', "1"},
    {U'2', "2"},
    {U'3', "3"},
    {U'4', "4"},
    {U'5', "5"},
    {U'6', "6"},
    {U'7', "7"},
    {U'8', "8"},
    {U'9', "9"},
    {U'.', "."},
    {U'+', "\uff0b"},  // ＋
    {U'-', "\u2212"},  // −
    {U'*', "\u00d7"},  // ×
    {U'X', "\u00d7"},
    {U'x', "\u00d7"},
    {U'/', "\u00f7"},  // ÷
    {U'=', "="},
    {U'C', "C"},
    {U'E', "CE"},
    {U'\b', "\u9000\u683c"},  // 退格
    {U'V', "\u8bed\u97f3"},   // 语音, the voice switch
    {U'v', "\u8bed\u97f3"},
};

TEST(CharToKey, EachCharacterPressesTheKeyItStandsFor) {
    for (const CharMeaning& meaning : CHAR_MEANINGS) {
        SCOPED_TRACE(testing::Message()
                     << "U+" << std::hex << static_cast<std::uint32_t>(meaning.ch)
                     << " for the key labelled " << meaning.label);
        const std::optional<CalcKey> meant = key_labelled(meaning.label);
        // ASSERT stops this case if the label is no longer on the window, rather than comparing
        // char_to_key against nullopt.
        ASSERT_TRUE(meant.has_value());
        EXPECT_EQ(char_to_key(meaning.ch), meant);
    }
}

struct LookAlike {
    const char* name;
    char32_t ch;
};

// Characters a user might take for a key's; none of them presses one.
const LookAlike LOOK_ALIKES[] = {
    {"small c", U'c'},
    {"small e", U'e'},
    {"comma", U','},
    {"space", U' '},
    {"minus sign, as on the \u2212 key", U'\u2212'},
    {"times sign, as on the \u00d7 key", U'\u00d7'},
    {"division sign, as on the \u00f7 key", U'\u00f7'},
    {"full-width plus, as on the \uff0b key", U'\uff0b'},
    {"full-width seven", U'\uff17'},
    {"letter a", U'a'},
    {"nul", U'\0'},
    {"delete character", U'\x7f'},
    {"line feed", U'\n'},
};

TEST(CharToKey, EveryOtherCharacterPressesNothing) {
    for (const LookAlike& c : LOOK_ALIKES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(char_to_key(c.ch), std::nullopt);
    }
    // Scans every code point up to U+10FFFF; the loop ends because char32_t holds 0x110000. Any
    // character outside CHAR_MEANINGS that gives a key is reported without stopping the scan.
    for (char32_t ch = 0; ch <= 0x10FFFF; ++ch) {
        const bool meant = std::any_of(std::begin(CHAR_MEANINGS), std::end(CHAR_MEANINGS),
                                       [ch](const CharMeaning& m) { return m.ch == ch; });
        if (!meant && char_to_key(ch)) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(ch) << " presses a key";
        }
    }
}

TEST(CharToKey, NoCharacterFlipsTheArrowSwitch) {
    // Only code points below U+10000 are scanned here; ASSERT stops at the first one that would
    // flip the arrow switch.
    for (char32_t ch = 0; ch < 0x10000; ++ch) {
        const auto key = char_to_key(ch);
        ASSERT_FALSE(key && key->kind == CalcKeyKind::ToggleArrowClear)
            << "U+" << static_cast<std::uint32_t>(ch);
    }
}

constexpr Modifiers NONE{};
// Modifiers is filled positionally, so each constant sets exactly one of its three flags.
constexpr Modifiers SHIFT{false, false, true};
constexpr Modifiers CTRL{false, true, false};
constexpr Modifiers ALT{true, false, false};

// KeyEvent takes the key, whether it is down, whether it repeats, and modifiers: press is down and
// not repeating, repeat is down and repeating, release is up; the last two carry no modifiers.
InputEvent press(Key key, Modifiers mods = NONE) {
    return KeyEvent{key, true, false, mods};
}
InputEvent repeat(Key key) {
    return KeyEvent{key, true, true, NONE};
}
InputEvent release(Key key) {
    return KeyEvent{key, false, false, NONE};
}
InputEvent text(std::string typed) {
    return TextEvent{std::move(typed)};
}

struct CollectCase {
    const char* name;
    std::vector<InputEvent> events;
    bool arrow_clear;
    std::u32string chars;
};

// The cases fit these rules: text passes through as typed; Enter and Escape act once per press,
// not on repeat, as '=' and 'C'; Backspace and Delete act on every repeat as '\b' and 'E'; arrows
// give 'C' on first press only while the switch is on; Ctrl or Alt stops a key, Shift does not;
// releases, digit presses and keys outside the table add nothing, their text event doing the work.
const CollectCase COLLECT_CASES[] = {
    {"no events", {}, true, U""},
    {"text then enter in order", {text("12"), text("+"), press(Key::Enter)}, true, U"12+="},
    {"text kept as typed for char to key", {text("c,\u2212 ")}, true, U"c,\u2212 "},
    {"digit key adds only its text", {press(Key::Num7), text("7"), release(Key::Num7)}, true, U"7"},
    {"repeated text counts again", {text("7"), repeat(Key::Num7), text("7")}, true, U"77"},
    {"escape once not on repeat", {press(Key::Escape), repeat(Key::Escape)}, true, U"C"},
    {"enter once not on repeat", {press(Key::Enter), repeat(Key::Enter)}, true, U"="},
    {"backspace on every repeat",
     {press(Key::Backspace), repeat(Key::Backspace), repeat(Key::Backspace)},
     true,
     U"\b\b\b"},
    {"delete on every repeat", {press(Key::Delete), repeat(Key::Delete)}, true, U"EE"},
    {"arrows clear while switch on",
     {press(Key::ArrowDown), press(Key::ArrowLeft), press(Key::ArrowRight), press(Key::ArrowUp)},
     true,
     U"CCCC"},
    {"arrow repeat does nothing", {press(Key::ArrowLeft), repeat(Key::ArrowLeft)}, true, U"C"},
    {"arrows do nothing while switch off",
     {press(Key::ArrowDown), press(Key::ArrowUp), press(Key::Escape)},
     false,
     U"C"},
    {"ctrl blocks every key",
     {press(Key::Escape, CTRL), press(Key::Enter, CTRL), press(Key::Backspace, CTRL),
      press(Key::Delete, CTRL), press(Key::ArrowLeft, CTRL)},
     true,
     U""},
    {"alt blocks every key",
     {press(Key::Escape, ALT), press(Key::Enter, ALT), press(Key::Backspace, ALT),
      press(Key::Delete, ALT), press(Key::ArrowLeft, ALT)},
     true,
     U""},
    {"shift does not block", {press(Key::Enter, SHIFT), press(Key::Escape, SHIFT)}, true, U"=C"},
    {"releases never act",
     {release(Key::Escape), release(Key::Enter), release(Key::Backspace), release(Key::Delete),
      release(Key::ArrowUp)},
     true,
     U""},
    {"keys outside the table",
     {press(Key::Tab), press(Key::Space), press(Key::Insert), press(Key::C), press(Key::E),
      press(Key::Equals), press(Key::Period)},
     true,
     U""},
    {"space bar types a space only", {press(Key::Space), text(" ")}, true, U" "},
    {"other events pass", {platform::OtherEvent{}, text("5"), platform::OtherEvent{}}, true, U"5"},
};

TEST(CollectInputChars, ListsTheFramesCharactersInOrder) {
    for (const CollectCase& c : COLLECT_CASES) {
        SCOPED_TRACE(c.name);
        // The second argument is the arrow switch, off in only one case.
        const auto chars = collect_input_chars(c.events, c.arrow_clear);
        // Copied into a u32string so the whole sequence compares in one check.
        EXPECT_EQ(std::u32string(chars.begin(), chars.end()), c.chars);
    }
}

}  // namespace
}  // namespace window
