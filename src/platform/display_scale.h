// The display's scale factor and the window's sizes in its pixels. Sizes are given in logical
// pixels; a display at 100% has 96 dots per inch, one at 150% has 144. Pure arithmetic: the
// shell asks the system for the resolution and applies the results.
#pragma once

#include "platform/shell.h"

namespace platform {

inline constexpr float BASE_DPI = 96.0F;

// The scale factor of a display with this resolution; 1 when the resolution is unknown (not
// a positive, finite number).
float scale_from_dpi(float dpi);

// Logical pixels to the display's pixels, rounded to the nearest, never less than one.
int to_pixels(int logical, float scale);
WindowSize to_pixels(WindowSize logical, float scale);

}  // namespace platform
