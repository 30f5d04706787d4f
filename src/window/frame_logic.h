// The logic hook, run for every frame (also while the window is minimised): takes a notice
// that has arrived, takes the keyboard focus from any widget, and presses the keys typed or
// struck in this frame, in order. Paints nothing.
#pragma once

#include "platform/context.h"
#include "window/calculator_app.h"

namespace window {

// Takes a waiting notice, without waiting for one. Returns whether one was taken.
bool receive_credit(CalculatorApp& app);

void frame_logic(CalculatorApp& app, platform::Context& context);

}  // namespace window
