// The sizes and looks of the grid's keys, worked out from numbers and the keyboard alone: how
// big a key is for the room left in the card, how a key looks pressed or under the pointer, how
// large its label is drawn, and which keys look pressed because their keyboard keys are held.
// Painting is frame_ui's; holding a key never presses it (typed keys act through the logic hook).
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "calc/calc_key.h"
#include "platform/context.h"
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

// A font size for texts of up to that many characters.
struct SizeStep {
    std::size_t up_to_chars;
    float pixels;
};

// The size of the first step `text` fits, counted in characters; `longer` past the last.
float size_by_length(std::span<const SizeStep> steps, float longer, std::string_view text);

// 22 for one character (or none), 14 for two, 13 for more.
float label_font_size(std::string_view label);

// --- keys held on the keyboard: one reading of the keys held now, turned into calculator keys
// by a fixed table

// Asks the system whether the keypad's multiply key is down (the toolkit has no key for it).
using KeypadProbe = bool (*)();

// The values of the rows held now, in table order. A value may appear twice.
std::vector<calc::CalcKey> collect_held_keys(const platform::Context& context,
                                             KeypadProbe numpad_multiply_down);

bool key_in(const std::vector<calc::CalcKey>& held_keys, calc::CalcKey key);

}  // namespace window
