// The state of one accumulator calculator with one pending operator, and what one key does to
// it. Knows nothing of windows, audio or the network: it only returns what is to be said.
//
// Example: after the keys 1 + 2 the accumulator is 1, the pending operator is Add, the display
// is "2" (being typed, so `editing` is set) and the expression line reads "1+2".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_key.h"
#include "calc/op.h"
#include "calc/utterance.h"

namespace calc {

// Shown in place of a number in the error state.
inline constexpr std::string_view ERROR_TEXT = "\u9519\u8bef";  // 错误

struct Calculator {
    std::optional<double> accumulator;
    std::string display = "0";
    std::string expression;
    bool just_evaluated = true;
    bool editing = true;
    bool error = false;
    std::optional<Op> pending_op;
};

// The start state (what the key handler returns to on Clear).
Calculator new_calculator();

// Whether the text ends with one of the four operator characters (never the hyphen-minus).
bool ends_with_operator(std::string_view text);

// The part of the text after its last operator character; the whole text if it has none.
std::string_view last_operand(std::string_view text);

// Applies a calculator key (anything but the two switches, which leave the calculator alone
// and give none) and says what is to be spoken after it. None means silence: Backspace, and "="
// with no pending operator. The switches themselves live outside the calculator.
std::optional<Utterance> apply_key(Calculator& calculator, CalcKey key);

}  // namespace calc
