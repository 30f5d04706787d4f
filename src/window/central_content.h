// The card's content from top to bottom: the notice line, the display and the twenty keys.
// Paints every key afresh each frame (lighter under the pointer, pushed in while a pointer
// button or its keyboard key is held) and hands at most one clicked key to `press`, after the
// whole grid is drawn, so the frame shows the state from before the click.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "calc/calc_key.h"
#include "platform/context.h"
#include "platform/rgba.h"
#include "window/calculator_app.h"
#include "window/key_looks.h"

namespace window {

inline constexpr float SPACE_AFTER_CREDIT = 6.0F;
inline constexpr float SPACE_AFTER_DISPLAY = 10.0F;
inline constexpr float KEY_RADIUS = 8.0F;
inline constexpr platform::Rgba KEY_OUTLINE = {0, 0, 0, 40};

// Paints one key: its look, a thin outline inside it, and its label centred.
void draw_key(platform::Context& context, Rect rect, std::string_view label, platform::Rgba fill,
              platform::Rgba label_color, bool pressed, bool hovered);

// A key of exactly `size` at the layout's cursor. Returns whether it was clicked.
bool key_button(platform::Context& context, KeySize size, std::string_view label,
                platform::Rgba fill, platform::Rgba label_color, bool held);

// The grid alone: five rows of keys; returns the key clicked last in this frame, if any.
std::optional<calc::CalcKey> key_grid(platform::Context& context, const CalculatorApp& app,
                                      const std::vector<calc::CalcKey>& held_keys, KeySize size);

// Fills the card's inner area from the layout's cursor, which stands at its top-left corner.
void central_content(platform::Context& context, CalculatorApp& app,
                     const std::vector<calc::CalcKey>& held_keys, Rect inner);

}  // namespace window
