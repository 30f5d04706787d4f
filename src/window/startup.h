// Start-up, in the order main() needs it: what the program is (its name, its version and the
// maker's notice shown until a downloaded one replaces it), the title bar's text, the window
// icon, and the application's creator, which the window shell calls once before the first
// frame. The maker's host name is set when the build is configured.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "credit/credit_info.h"
#include "platform/context.h"
#include "platform/input_event.h"
#include "platform/shell.h"
#include "window/calculator_app.h"
#include "window/key_looks.h"

#ifndef KVTN_MAKER_HOST
#error "KVTN_MAKER_HOST must be defined by the build"
#endif

namespace window {

inline constexpr std::string_view APP_NAME =
    "KVTN\u8bed\u97f3\u8ba1\u7b97\u5668";  // KVTN语音计算器
inline constexpr std::string_view APP_VERSION = "1.0";

inline constexpr std::string_view MAKER_HOST = KVTN_MAKER_HOST;

inline credit::CreditInfo default_credit() {
    return {"\u5f00\u53d1\u516c\u53f8\uff1aBrellwick",  // 开发公司：Brellwick
            std::string(MAKER_HOST), "https://" + std::string(MAKER_HOST) + "/"};
}

// The title bar's text: the name, one blank, "V" and the version ("KVTN语音计算器 V1.0").
std::string window_title(std::string_view name, std::string_view version);

// Decodes the window icon from PNG bytes into 8-bit RGBA pixels. Bytes that do not decode give
// no icon, and nothing is reported: the window then simply has the system's default icon.
std::shared_ptr<const platform::WindowIcon> decode_icon(std::span<const std::uint8_t> png);

// The application state as the shell drives it: the two hooks over one CalculatorApp. Tests
// and the frame benchmark stand in for the system's keypad probe.
struct CalculatorWindow final : platform::App {
    CalculatorApp app;
    KeypadProbe numpad_multiply_down = platform::numpad_multiply_down;

    void logic(platform::Context& context) override;
    void ui(platform::Context& context) override;
    // Starts the notice download.
    void shown(platform::Context& context) override;
};

// The font, the colours, and the application state with both switches on; the notice
// download starts once the window is shown.
std::unique_ptr<platform::App> create_app(platform::Context& context);

}  // namespace window
