// The application's creator, called once by the window shell before the first frame: the
// font, the clear colour, the notice download, and the application state with both switches on.
#pragma once

#include <memory>

#include "platform/shell.h"
#include "window/calculator_app.h"

namespace window {

// The application state as the shell drives it: the two hooks over one CalculatorApp.
class CalculatorWindow final : public platform::App {
  public:
    explicit CalculatorWindow(CalculatorApp app) : app_(std::move(app)) {}
    void logic(platform::Context& context) override;
    void ui(platform::Context& context) override;

  private:
    CalculatorApp app_;
};

std::unique_ptr<platform::App> create_app(platform::Context& context);

}  // namespace window
