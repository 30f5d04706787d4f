// The sizes and looks of the grid's keys, worked out from numbers and the keyboard alone: how
// big a key is for the room left in the card, how a key looks pressed or under the pointer, how
// large its label is drawn, and which keys look pressed because their keyboard keys are held.
// Painting is frame_ui's; holding a key never presses it (typed keys act through the logic hook).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/calc_key.h"
#include "platform/context.h"
#include "platform/input_event.h"
#include "platform/rgba.h"

namespace window {

struct KeySize {
    float width = 0.0F;
    float height = 0.0F;
    bool operator==(const KeySize&) const = default;
};

struct Rect {
    float left = 0.0F;
    float top = 0.0F;
    float right = 0.0F;
    float bottom = 0.0F;
    bool operator==(const Rect&) const = default;
};

// Between the keys of a row and between the rows.
inline constexpr float GRID_SPACING = 8.0F;
inline constexpr KeySize MIN_KEY_SIZE = {48.0F, 44.0F};

// The keys fill the room (w, h) left in the card, four across and five down with a gap of 8
// between them, but never get smaller than 48 by 44.
KeySize key_size(float w, float h);

struct KeyLook {
    platform::Rgba fill;
    Rect rect;
    bool operator==(const KeyLook&) const = default;
};

inline constexpr int PRESSED_SHADE = -36;
inline constexpr int HOVERED_SHADE = 18;
// A pressed key sinks: 2 in on every side, then 2 down, so its bottom edge stays put.
inline constexpr float PRESSED_INSET = 2.0F;
inline constexpr float PRESSED_DROP = 2.0F;

// Pressed wins over hovered.
KeyLook key_look(platform::Rgba fill, Rect rect, bool pressed, bool hovered);

// 22 for one character (or none), 14 for two, 13 for more.
float label_font_size(std::string_view label);

// --- keys held on the keyboard: one reading of the keys held now, turned into calculator keys
// by a fixed table

using platform::Key;

inline constexpr Key NO_KEY = Key::Count;

// One row: any of its keys held adds its value once (its Shift value while Shift is held).
// Unused key slots are `NO_KEY`.
struct HeldKeyRow {
    std::array<Key, 4> keys;
    calc::CalcKey value;
    std::optional<calc::CalcKey> with_shift = std::nullopt;
    bool or_keypad_multiply = false;  // asked of the system only when none of the keys is held
};

inline constexpr std::array<HeldKeyRow, 21> HELD_KEY_TABLE = {{
    {{Key::Num0, NO_KEY, NO_KEY, NO_KEY}, calc::digit_key('0')},
    {{Key::Num1, NO_KEY, NO_KEY, NO_KEY}, calc::digit_key('1')},
    {{Key::Num2, NO_KEY, NO_KEY, NO_KEY}, calc::digit_key('2')},
    {{Key::Num3, NO_KEY, NO_KEY, NO_KEY}, calc::digit_key('3')},
    {{Key::Num4, NO_KEY, NO_KEY, NO_KEY}, calc::digit_key('4')},
    {{Key::Num5, NO_KEY, NO_KEY, NO_KEY}, calc::digit_key('5')},
    {{Key::Num6, NO_KEY, NO_KEY, NO_KEY}, calc::digit_key('6')},
    {{Key::Num7, NO_KEY, NO_KEY, NO_KEY}, calc::digit_key('7')},
    {{Key::Num8, NO_KEY, NO_KEY, NO_KEY}, calc::digit_key('8'), calc::op_key(calc::Op::Mul)},
    {{Key::Num9, NO_KEY, NO_KEY, NO_KEY}, calc::digit_key('9')},
    {{Key::Period, NO_KEY, NO_KEY, NO_KEY}, calc::plain_key(calc::CalcKeyKind::Point)},
    {{Key::Plus, NO_KEY, NO_KEY, NO_KEY}, calc::op_key(calc::Op::Add)},
    {{Key::Minus, NO_KEY, NO_KEY, NO_KEY}, calc::op_key(calc::Op::Sub)},
    {{Key::Slash, NO_KEY, NO_KEY, NO_KEY}, calc::op_key(calc::Op::Div)},
    {{Key::X, NO_KEY, NO_KEY, NO_KEY}, calc::op_key(calc::Op::Mul), std::nullopt, true},
    {{Key::Enter, Key::Equals, NO_KEY, NO_KEY}, calc::plain_key(calc::CalcKeyKind::Equals)},
    {{Key::Escape, NO_KEY, NO_KEY, NO_KEY}, calc::plain_key(calc::CalcKeyKind::Clear)},
    {{Key::Delete, NO_KEY, NO_KEY, NO_KEY}, calc::plain_key(calc::CalcKeyKind::ClearEntry)},
    {{Key::Backspace, NO_KEY, NO_KEY, NO_KEY}, calc::plain_key(calc::CalcKeyKind::Backspace)},
    // Whatever the arrow switch says: the arrow half lights even when the arrows do nothing.
    {{Key::ArrowRight, Key::ArrowLeft, Key::ArrowUp, Key::ArrowDown},
     calc::plain_key(calc::CalcKeyKind::ToggleArrowClear)},
    {{Key::V, NO_KEY, NO_KEY, NO_KEY}, calc::plain_key(calc::CalcKeyKind::ToggleVoice)},
}};

// Asks the system whether the keypad's multiply key is down (the toolkit has no key for it).
using KeypadProbe = bool (*)();

// The values of the rows held now, in table order. A value may appear twice.
std::vector<calc::CalcKey> collect_held_keys(const platform::Context& context,
                                             KeypadProbe numpad_multiply_down);

bool key_in(const std::vector<calc::CalcKey>& held_keys, calc::CalcKey key);

}  // namespace window
