#include "window/key_looks.h"

#include <algorithm>
#include <cstdint>

#include "platform/utf8.h"

namespace window {

namespace {

std::uint8_t shade(std::uint8_t channel, int by) {
    return static_cast<std::uint8_t>(std::clamp(int{channel} + by, 0, 255));
}

platform::Rgba shaded(platform::Rgba fill, int by) {
    return {shade(fill.r, by), shade(fill.g, by), shade(fill.b, by), 255};
}

struct LabelSize {
    std::size_t up_to_chars;
    float pixels;
};

// The longest labels are the switch halves' and "退格" (two characters); three or more is
// room to spare.
constexpr LabelSize LABEL_SIZES[] = {{1, 22.0F}, {2, 14.0F}};
constexpr float LONG_LABEL_SIZE = 13.0F;

}  // namespace

KeySize key_size(float w, float h) {
    constexpr float ACROSS_GAPS = 3 * GRID_SPACING;  // between four keys
    constexpr float DOWN_GAPS = 4 * GRID_SPACING;    // between five rows
    return {std::max((w - ACROSS_GAPS) * 0.25F, MIN_KEY_SIZE.width),
            std::max((h - DOWN_GAPS) / 5.0F, MIN_KEY_SIZE.height)};
}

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

float label_font_size(std::string_view label) {
    const std::size_t n = platform::count_code_points(label);
    for (const LabelSize& size : LABEL_SIZES) {
        if (n <= size.up_to_chars) {
            return size.pixels;
        }
    }
    return LONG_LABEL_SIZE;
}

std::vector<calc::CalcKey> collect_held_keys(const platform::Context& context,
                                             KeypadProbe numpad_multiply_down) {
    const bool shift = context.modifiers().shift;
    std::vector<calc::CalcKey> held;
    for (const HeldKeyRow& row : HELD_KEY_TABLE) {
        const bool down_in_toolkit = std::any_of(row.keys.begin(), row.keys.end(), [&](Key key) {
            return key != NO_KEY && context.key_down(key);
        });
        const bool down = down_in_toolkit || (row.or_keypad_multiply && numpad_multiply_down());
        if (down) {
            held.push_back(shift && row.with_shift ? *row.with_shift : row.value);
        }
    }
    return held;
}

bool key_in(const std::vector<calc::CalcKey>& held_keys, calc::CalcKey key) {
    return std::find(held_keys.begin(), held_keys.end(), key) != held_keys.end();
}

}  // namespace window
