// The numeric core: one operation rounded to six decimals, the display text of a result, and
// the display read back as a number. Stateless; binary64 throughout.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/op.h"

namespace calc {

// The ASCII digits, the only digits a display or an expression line holds.
constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// v rounded to six decimals, halves away from zero; a zero keeps the sign of v * 10^6.
double round_six_decimals(double v);

// a op b, rounded to six decimals; none for a division by zero or a non-finite result.
std::optional<double> apply_op(double a, Op op, double b);

// The display text of x ("-" for a negative value, at most six decimals, no trailing zeros),
// or none when x is not finite or its magnitude after rounding is 10^16 or more.
std::optional<std::string> format_result(double x);

// The double nearest to the decimal number in text; +0 for anything that is not one.
double parse_display(std::string_view text);

}  // namespace calc
