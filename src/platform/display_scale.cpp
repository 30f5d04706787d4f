/*
 * Turns a display's dots per inch into a scale factor against 96, and logical sizes into the
 * display's pixels.
 */
#include "platform/display_scale.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

float scale_from_dpi(float dpi) {
    if (!std::isfinite(dpi) || dpi <= 0.0F) {
        return 1.0F;
    }
    return dpi / BASE_DPI;
}

int to_pixels(int logical, float scale) {
    // For example, 100 logical pixels at scale 1.5 give 150, and 0 or a negative size is raised to
    // 1.
    const double pixels = std::round(static_cast<double>(logical) * scale);
    return static_cast<int>(std::clamp(pixels, 1.0, static_cast<double>(INT_MAX)));
}

WindowSize to_pixels(WindowSize logical, float scale) {
    return {to_pixels(logical.width, scale), to_pixels(logical.height, scale)};
}

}  // namespace platform
