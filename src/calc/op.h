// The four operators and the character each one writes into the expression line.
#pragma once

#include <string_view>

namespace calc {

enum class Op { Add, Sub, Mul, Div };

// The minus sign is U+2212, not the hyphen-minus: a negative result copied into the line must
// never be mistaken for an operator.
inline constexpr std::string_view OP_SYMBOLS[] = {"+", "\u2212", "\u00d7", "\u00f7"};

constexpr std::string_view symbol(Op op) {
    return OP_SYMBOLS[static_cast<int>(op)];
}

}  // namespace calc
