// The window's colours: the toolkit's dark preset with five colours of the calculator's own
// (dark text on the light key fills, and the notice link's yellow).
#pragma once

#include "platform/context.h"
#include "platform/visuals.h"

namespace window {

inline constexpr platform::Rgba TEXT_COLOR = {20, 32, 20, 255};
inline constexpr platform::Rgba HYPERLINK_COLOR = {255, 236, 140, 255};
inline constexpr platform::Rgba INACTIVE_FILL = {238, 244, 232, 255};
inline constexpr platform::Rgba HOVERED_FILL = {250, 252, 240, 255};
inline constexpr platform::Rgba ACTIVE_FILL = {210, 220, 200, 255};

// The preset with the five colours replaced; everything else of it stays.
platform::Visuals calculator_visuals(platform::Visuals preset);

void apply_visuals(platform::Context& context);

}  // namespace window
