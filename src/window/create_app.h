// The application's creator, called once by the window shell before the first frame: the
// font, the clear colour, the notice download, and the application state with both switches on.
#pragma once

#include <memory>

#include "platform/keypad_multiply.h"
#include "platform/shell.h"
#include "window/calculator_app.h"
#include "window/key_looks.h"

namespace window {

// The application state as the shell drives it: the two hooks over one CalculatorApp. Tests
// and the frame benchmark stand in for the system's keypad probe.
struct CalculatorWindow final : platform::App {
    CalculatorApp app;
    KeypadProbe numpad_multiply_down = platform::numpad_multiply_down;

    void logic(platform::Context& context) override;
    void ui(platform::Context& context) override;
};

std::unique_ptr<platform::App> create_app(platform::Context& context);

}  // namespace window
