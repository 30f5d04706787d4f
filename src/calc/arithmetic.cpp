#include "calc/arithmetic.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace calc {

namespace {

constexpr double SCALE = 1e6;
constexpr int DECIMALS = 6;

// Results of this magnitude or more cannot be shown.
constexpr double DISPLAY_BOUND = 1e16;

// Accepts an optional '-', at least one digit, and an optional '.' with any digits after it.
bool is_decimal_number(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    const std::size_t int_start = i;
    while (i < text.size() && is_digit(text[i])) {
        ++i;
    }
    if (i == int_start) {
        return false;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i])) {
            ++i;
        }
    }
    return i == text.size();
}

}  // namespace

double round_six_decimals(double v) {
    // std::round rounds halves away from zero, keeps the sign of a zero, and leaves integers
    // (every double of magnitude 2^52 or more) and infinities as they are.
    return std::round(v * SCALE) / SCALE;
}

std::optional<double> apply_op(double a, Op op, double b) {
    double d = 0.0;
    switch (op) {
        case Op::Add:
            d = a + b;
            break;
        case Op::Sub:
            d = a - b;
            break;
        case Op::Mul:
            d = a * b;
            break;
        case Op::Div:
            if (b == 0.0) {
                return std::nullopt;
            }
            d = a / b;
            break;
    }
    if (!std::isfinite(d)) {
        return std::nullopt;
    }
    if (d == 0.0) {
        return 0.0;
    }
    return round_six_decimals(d);
}

std::optional<std::string> format_result(double x) {
    if (!std::isfinite(x)) {
        return std::nullopt;
    }
    const double a = x == 0.0 ? 0.0 : round_six_decimals(x);
    if (std::fabs(a) >= DISPLAY_BOUND) {
        return std::nullopt;
    }
    if (a == 0.0) {
        return std::string("0");
    }
    // Fixed notation from the exact binary value, correctly rounded with ties to even. Below
    // 10^16 the text is at most 1 + 16 + 1 + 6 characters.
    std::array<char, 32> buf{};
    const auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::fixed, DECIMALS);
    if (ec != std::errc{}) {
        return std::nullopt;
    }
    std::string text(buf.data(), end);
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

double parse_display(std::string_view text) {
    if (!is_decimal_number(text)) {
        return 0.0;
    }
    if (text.back() == '.') {
        text.remove_suffix(1);
    }
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || ptr != text.data() + text.size()) {
        return 0.0;
    }
    return value;
}

}  // namespace calc
