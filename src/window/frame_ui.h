// The UI hook, run for every frame in which the window is shown, and all that it paints but
// the display box: the green panel filling the window, the card on it, and the card's content
// from top to bottom (the notice line, the display, the twenty keys). Finds the keys held on
// the keyboard for their pressed look and keeps frames coming while the keypad's multiply key
// is down. Paints every key afresh each frame (lighter under the pointer, pushed in while a
// pointer button or its keyboard key is held) and hands at most one clicked key to `press`,
// after the whole grid is drawn, so the frame shows the state from before the click.
#pragma once

#include <string_view>

#include "platform/context.h"
#include "platform/rgba.h"
#include "window/calculator_app.h"
#include "window/key_looks.h"

namespace window {

// The panel fills the window, with a margin around the card on it.
inline constexpr float PANEL_MARGIN = 12.0F;
inline constexpr platform::Rgba PANEL_FILL = {16, 78, 38, 255};
inline constexpr float CARD_MARGIN = 14.0F;
inline constexpr platform::Rgba CARD_FILL = {28, 122, 58, 255};
inline constexpr float CARD_RADIUS = 18.0F;
// What the window is cleared to under the panel, seen only where the panel does not reach yet
// (while the window is being resized): Dear ImGui's dark window fill.
inline constexpr platform::Rgba BACKDROP_FILL = {15, 15, 15, 255};

// Extra room below the notice line and below the display, on top of the layout's spacing.
inline constexpr float SPACE_AFTER_CREDIT = 6.0F;
inline constexpr float SPACE_AFTER_DISPLAY = 10.0F;
inline constexpr float KEY_RADIUS = 8.0F;
inline constexpr platform::Rgba KEY_OUTLINE = {0, 0, 0, 40};

void frame_ui(CalculatorApp& app, platform::Context& context, KeypadProbe numpad_multiply_down);

// A key of exactly `size` at the layout's cursor, its label drawn as the grid's are. Returns
// whether it was clicked.
bool key_button(platform::Context& context, KeySize size, std::string_view label,
                platform::Rgba fill, platform::Rgba label_color, bool held);

}  // namespace window
