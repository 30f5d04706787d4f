// The UI hook, run for every frame in which the window is shown: finds the keys held on the
// keyboard (for their pressed look), keeps frames coming while the keypad's multiply key is
// down, and lays out the green panel, the card on it and the card's content.
#pragma once

#include <vector>

#include "platform/context.h"
#include "platform/rgba.h"
#include "window/calculator_app.h"
#include "window/key_looks.h"

namespace window {

// The frame around the whole window, and the card inside it.
inline constexpr float PANEL_MARGIN = 12.0F;
inline constexpr platform::Rgba PANEL_FILL = {16, 78, 38, 255};
inline constexpr float CARD_MARGIN = 14.0F;
inline constexpr platform::Rgba CARD_FILL = {28, 122, 58, 255};
inline constexpr float CARD_RADIUS = 18.0F;
// What the window is cleared to under the panel, seen only where the panel does not reach yet
// (while the window is being resized): Dear ImGui's dark window fill.
inline constexpr platform::Rgba BACKDROP_FILL = {15, 15, 15, 255};

// The card in the room left at the layout's cursor, as large as its content plus its margins.
void card_frame(platform::Context& context, CalculatorApp& app,
                const std::vector<calc::CalcKey>& held_keys);

void frame_ui(CalculatorApp& app, platform::Context& context, KeypadProbe numpad_multiply_down);

}  // namespace window
