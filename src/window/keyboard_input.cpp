/*
 * Merges a frame's text events and key presses into one ordered list of characters, and maps a
 * single character to a calculator key. Text events add their decoded characters. A key event adds
 * a character only when its key is in a small action table, and only after checks on press,
 * repeat, Alt and Ctrl, and the arrow switch. Digits are found by a range test and everything else
 * through a lookup table; a character found in neither maps to none.
 */
#include "window/keyboard_input.h"

#include <array>

#include "platform/utf8.h"

namespace window {

namespace {

using calc::CalcKey;
using calc::CalcKeyKind;
using platform::Key;

// A struck key's character, once for a first press, and again for each auto-repeat press
// when `on_repeat` is set. Digits, operators and letters are not here: their text events
// carry them, and taking their key events too would press them twice.
struct KeyAction {
    Key key;
    char32_t ch;
    // Backspace and Delete act again on each auto-repeat; the other keys act once per stroke.
    bool on_repeat;
    // Set for the four arrows, which act only while the arrow switch is on.
    bool only_with_arrow_clear;
};

// The arrows and Escape all give 'C', which CHAR_KEYS turns into Clear; Delete gives 'E', which
// becomes ClearEntry.
constexpr std::array<KeyAction, 8> KEY_ACTIONS = {{
    {Key::ArrowDown, U'C', false, true},
    {Key::ArrowLeft, U'C', false, true},
    {Key::ArrowRight, U'C', false, true},
    {Key::ArrowUp, U'C', false, true},
    {Key::Escape, U'C', false, false},
    {Key::Backspace, BACKSPACE_CHAR, true, false},
    {Key::Enter, U'=', false, false},
    {Key::Delete, U'E', true, false},
}};

struct CharKey {
    char32_t ch;
    CalcKey key;
};

// X and V are listed in both cases, but C and E only in upper case, so a typed lowercase c or e
// maps to none.
constexpr std::array<CharKey, 13> CHAR_KEYS = {{
    {U'.', calc::plain_key(CalcKeyKind::Point)},
    {U'+', calc::op_key(calc::Op::Add)},
    {U'-', calc::op_key(calc::Op::Sub)},
    {U'*', calc::op_key(calc::Op::Mul)},
    {U'X', calc::op_key(calc::Op::Mul)},
    {U'x', calc::op_key(calc::Op::Mul)},
    {U'/', calc::op_key(calc::Op::Div)},
    {U'=', calc::plain_key(CalcKeyKind::Equals)},
    {U'C', calc::plain_key(CalcKeyKind::Clear)},
    {U'E', calc::plain_key(CalcKeyKind::ClearEntry)},
    {BACKSPACE_CHAR, calc::plain_key(CalcKeyKind::Backspace)},
    {U'V', calc::plain_key(CalcKeyKind::ToggleVoice)},
    {U'v', calc::plain_key(CalcKeyKind::ToggleVoice)},
}};

// Linear search returning the first entry for the key, or none when the key has no action.
std::optional<KeyAction> action_of(Key key) {
    for (const KeyAction& action : KEY_ACTIONS) {
        if (action.key == key) {
            return action;
        }
    }
    return std::nullopt;
}

void append_key_chars(const platform::KeyEvent& event, bool arrow_clear,
                      std::vector<char32_t>& chars) {
    const platform::Modifiers& mods = event.modifiers;
    // Shift is not looked at: Shift+Enter is still Enter.
    if (!event.pressed || mods.alt || mods.ctrl) {
        return;
    }
    const auto action = action_of(event.key);
    if (!action || (event.repeat && !action->on_repeat) ||
        (action->only_with_arrow_clear && !arrow_clear)) {
        return;
    }
    chars.push_back(action->ch);
}

}  // namespace

std::vector<char32_t> collect_input_chars(std::span<const platform::InputEvent> events,
                                          bool arrow_clear) {
    std::vector<char32_t> chars;
    for (const platform::InputEvent& event : events) {
        if (const auto* text = std::get_if<platform::TextEvent>(&event)) {
            // Text that fails to decode is dropped as a whole, not in part.
            if (const auto decoded = platform::decode_utf8(text->text)) {
                chars.insert(chars.end(), decoded->begin(), decoded->end());
            }
        } else if (const auto* key = std::get_if<platform::KeyEvent>(&event)) {
            append_key_chars(*key, arrow_clear, chars);
        }
    }
    return chars;
}

std::optional<CalcKey> char_to_key(char32_t ch) {
    if (ch >= U'0' && ch <= U'9') {
        // The range test guarantees the narrowing cast keeps the ASCII digit.
        return calc::digit_key(static_cast<char>(ch));
    }
    for (const CharKey& entry : CHAR_KEYS) {
        if (entry.ch == ch) {
            return entry.key;
        }
    }
    return std::nullopt;
}

}  // namespace window
