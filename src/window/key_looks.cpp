/*
 * Works out each grid key's size from the room in the card, its fill and rectangle when pressed or
 * hovered, its label's font size from the label's character count, and which calculator keys look
 * held. Fills are darkened or lightened per channel with clamping. Label sizes come from a step
 * table. Held keys come from one pass over a fixed table of keyboard rows, read through the
 * context, with a separate probe for the keypad multiply key that the toolkit cannot report.
 */
#include "window/key_looks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/utf8.h"

namespace window {

namespace {

// The sum is clamped in int before narrowing, so shading never wraps: 250 + 18 gives 255, and 20 −
// 36 gives 0.
std::uint8_t shade(std::uint8_t channel, int by) {
    return static_cast<std::uint8_t>(std::clamp(int{channel} + by, 0, 255));
}

// Alpha is always set to 255, whatever the fill's own alpha.
platform::Rgba shaded(platform::Rgba fill, int by) {
    return {shade(fill.r, by), shade(fill.g, by), shade(fill.b, by), 255};
}

// The longest labels are the switch halves' and "退格" (two characters); three or more is
// room to spare.
constexpr SizeStep LABEL_SIZES[] = {{1, 22.0F}, {2, 14.0F}};
// For labels of three or more code points, past the last step.
constexpr float LONG_LABEL_SIZE = 13.0F;

using platform::Key;

// Key::Count is a value no real key takes, so it marks empty slots; collect_held_keys skips it
// before asking the context about it.
constexpr Key NO_KEY = Key::Count;

// One row: any of its keys held adds its value once (its Shift value while Shift is held).
// Unused key slots are `NO_KEY`.
struct HeldKeyRow {
    // Up to four keyboard keys share one value; the arrow row uses all four.
    std::array<Key, 4> keys;
    calc::CalcKey value;
    // Only the 8 row has one: with Shift held it adds multiply instead of the digit 8.
    std::optional<calc::CalcKey> with_shift = std::nullopt;
    bool or_keypad_multiply = false;  // asked of the system only when none of the keys is held
};

// Rows are scanned in this order, so the held list follows it. Enter and Equals share one row, so
// holding both adds Equals once; X and Shift+8 are separate rows, so both held add multiply twice.
constexpr std::array<HeldKeyRow, 21> HELD_KEY_TABLE = {{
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

}  // namespace

// Example: w = 380 gives (380 − 24) × 0.25 = 89 wide; h = 300 gives (300 − 32) / 5 = 53.6 high. A
// narrow w = 200 gives 44, raised to the minimum width of 48.
KeySize key_size(float w, float h) {
    constexpr float ACROSS_GAPS = 3 * GRID_SPACING;  // between four keys
    constexpr float DOWN_GAPS = 4 * GRID_SPACING;    // between five rows
    return {std::max((w - ACROSS_GAPS) * 0.25F, MIN_KEY_SIZE.width),
            std::max((h - DOWN_GAPS) / 5.0F, MIN_KEY_SIZE.height)};
}

// Example: rect {0, 0, 80, 50} pressed becomes {2, 4, 78, 50}, inset by 2 on every side and then
// moved down by 2, with the fill darkened by 36 per channel.
KeyLook key_look(platform::Rgba fill, Rect rect, bool pressed, bool hovered) {
    if (pressed) {
        return {shaded(fill, PRESSED_SHADE),
                {rect.left + PRESSED_INSET, rect.top + PRESSED_INSET + PRESSED_DROP,
                 rect.right - PRESSED_INSET, rect.bottom - PRESSED_INSET + PRESSED_DROP}};
    }
    if (hovered) {
        return {shaded(fill, HOVERED_SHADE), rect};
    }
    return {fill, rect};
}

// Counts code points, not bytes, so a two-character CJK label counts 2 even though UTF-8 stores it
// in six bytes. Steps must rise in up_to_chars because the first step that fits wins; empty text
// counts 0 and takes the first step.
float size_by_length(std::span<const SizeStep> steps, float longer, std::string_view text) {
    const std::size_t n = platform::count_code_points(text);
    for (const SizeStep& step : steps) {
        if (n <= step.up_to_chars) {
            return step.pixels;
        }
    }
    return longer;
}

float label_font_size(std::string_view label) {
    return size_by_length(LABEL_SIZES, LONG_LABEL_SIZE, label);
}

std::vector<calc::CalcKey> collect_held_keys(const platform::Context& context,
                                             KeypadProbe numpad_multiply_down) {
    // Shift is read once for the whole pass.
    const bool shift = context.modifiers().shift;
    std::vector<calc::CalcKey> held;
    for (const HeldKeyRow& row : HELD_KEY_TABLE) {
        const bool down_in_toolkit = std::any_of(row.keys.begin(), row.keys.end(), [&](Key key) {
            return key != NO_KEY && context.key_down(key);
        });
        // The probe runs only for flagged rows, and only when none of the row's toolkit keys is
        // down.
        const bool down = down_in_toolkit || (row.or_keypad_multiply && numpad_multiply_down());
        if (down) {
            // With Shift held, a row that has a Shift value adds that value instead of its plain
            // one.
            held.push_back(shift && row.with_shift ? *row.with_shift : row.value);
        }
    }
    return held;
}

bool key_in(const std::vector<calc::CalcKey>& held_keys, calc::CalcKey key) {
    // Linear search; the list has at most one entry per table row, so at most 21.
    return std::find(held_keys.begin(), held_keys.end(), key) != held_keys.end();
}

}  // namespace window
