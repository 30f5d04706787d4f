// The UI hook, run for every frame in which the window is shown. For now it paints the
// window's background only; the keys already work through the logic hook.
#pragma once

#include "calc/calculator_app.h"
#include "platform/context.h"

namespace window {

// The fill of the frame around the whole window.
inline constexpr platform::Rgba PANEL_FILL = {16, 78, 38, 255};

void frame_ui(calc::CalculatorApp& app, platform::Context& context);

}  // namespace window
