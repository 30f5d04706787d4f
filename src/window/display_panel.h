// The dark display box between the notice line and the keys: the expression line at its top,
// shrunk until it fits, the voice indicator at its bottom left and the number (or the error
// text) at its bottom right. Reads the calculator and the voice switch; changes nothing.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "calc/calculator.h"
#include "platform/context.h"
#include "platform/rgba.h"

namespace window {

using platform::Rgba;

inline constexpr float DISPLAY_HEIGHT = 108.0F;
inline constexpr float DISPLAY_RADIUS = 10.0F;
inline constexpr Rgba DISPLAY_FILL = {20, 40, 16, 255};
inline constexpr Rgba DISPLAY_OUTLINE = {10, 40, 18, 255};
inline constexpr float DISPLAY_OUTLINE_WIDTH = 2.0F;
inline constexpr float DISPLAY_INSET_X = 10.0F;
inline constexpr float DISPLAY_INSET_Y = 8.0F;
// Kept free at the bottom of the inner box for the indicator and the number.
inline constexpr float BOTTOM_BAND = 40.0F;

inline constexpr Rgba EXPRESSION_COLOR = {90, 130, 50, 255};
inline constexpr float INDICATOR_SIZE = 13.0F;
inline constexpr std::string_view VOICE_ON_INDICATOR = "\u58f0";   // 声
inline constexpr std::string_view VOICE_OFF_INDICATOR = "\u9759";  // 静
inline constexpr Rgba NUMBER_COLOR = {204, 245, 92, 255};
inline constexpr Rgba ERROR_COLOR = {255, 120, 80, 255};

// The expression's sizes, largest first; the last is used even when it does not fit.
inline constexpr std::array<float, 5> EXPRESSION_SIZES = {16.0F, 14.5F, 13.0F, 11.5F, 10.0F};

// Lays the expression out at a size and gives the laid-out height.
using MeasureHeight = std::function<float(float size)>;

// The first size whose layout is at most `room` high, else the smallest. Every size up to the
// one returned is measured, in order.
float fit_expression(float room, const MeasureHeight& measure);

// By the number of characters, not bytes: 34 up to 10, 26 up to 14, 20 beyond.
float number_font_size(std::string_view display);

// The error colour for the error text exactly, the number colour for everything else.
Rgba number_color(std::string_view display);

std::string_view voice_indicator(bool voice_enabled);

// Takes `width` (all that the card has left across) and 108 from the layout at its cursor and
// paints the display there.
void draw_display(platform::Context& context, const calc::Calculator& calculator,
                  bool voice_enabled, float width);

}  // namespace window
