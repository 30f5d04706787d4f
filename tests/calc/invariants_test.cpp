// Drives long random key sequences through the engine and checks after every key the rules
// that must always hold between the calculator's fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "calc/arithmetic.h"
#include "calc/calculator.h"

namespace calc {
namespace {

// "0", or digits without a leading zero, or either followed by '.' and any digits.
bool is_typed_operand(const std::string& d) {
    const std::size_t point = d.find('.');
    const std::string whole = d.substr(0, point);
    if (whole.empty() || !std::all_of(whole.begin(), whole.end(), is_digit)) {
        return false;
    }
    if (whole.size() > 1 && whole[0] == '0') {
        return false;
    }
    if (point == std::string::npos) {
        return true;
    }
    const std::string frac = d.substr(point + 1);
    return std::all_of(frac.begin(), frac.end(), is_digit);
}

std::string last_operator_symbol(const std::string& line) {
    std::size_t best_end = 0;
    std::string best;
    for (std::string_view sym : OP_SYMBOLS) {
        const std::size_t at = line.rfind(sym);
        if (at != std::string::npos && at + sym.size() > best_end) {
            best_end = at + sym.size();
            best = sym;
        }
    }
    return best;
}

void check_invariants(const Calculator& c, const std::string& history) {
    SCOPED_TRACE("keys: " + history);
    // 1. The error state and its display go together, and the error state is empty otherwise.
    ASSERT_EQ(c.error, c.display == ERROR_TEXT);
    if (c.error) {
        ASSERT_FALSE(c.accumulator.has_value());
        ASSERT_FALSE(c.pending_op.has_value());
        ASSERT_TRUE(c.expression.empty());
        ASSERT_TRUE(c.just_evaluated);
        ASSERT_FALSE(c.editing);
    }
    // 2. A pending operator has its left operand and stands last in the line.
    if (c.pending_op) {
        ASSERT_TRUE(c.accumulator.has_value());
        ASSERT_FALSE(c.just_evaluated);
        ASSERT_EQ(last_operator_symbol(c.expression), symbol(*c.pending_op));
    }
    // 3. Outside the error state, a number that is not being typed is held in the accumulator.
    if (!c.error && !c.editing) {
        ASSERT_TRUE(c.accumulator.has_value());
    }
    // 4. A typed operand has the plain digit form.
    if (c.editing) {
        ASSERT_TRUE(is_typed_operand(c.display)) << c.display;
        if (c.just_evaluated) {
            ASSERT_EQ(c.display, "0");
        }
    }
    // 5. The line mirrors the operand being typed.
    if (c.editing && !c.just_evaluated) {
        const std::string_view operand = last_operand(c.expression);
        ASSERT_TRUE(operand == c.display || (c.display == "0" && operand.empty()))
            << "line " << c.expression << " display " << c.display;
    }
    // 6. A finished line ends with its only "=".
    if (c.just_evaluated) {
        const std::size_t eq = c.expression.find('=');
        ASSERT_TRUE(c.expression.empty() ||
                    (eq == c.expression.size() - 1 && c.expression.ends_with('=')))
            << c.expression;
    }
}

// Digits dominate so that long operands, big results and the digit limit are reached often.
constexpr CalcKey KEY_POOL[] = {
    digit_key('0'),
    digit_key('0'),
    digit_key('1'),
    digit_key('2'),
    digit_key('3'),
    digit_key('4'),
    digit_key('5'),
    digit_key('6'),
    digit_key('7'),
    digit_key('8'),
    digit_key('9'),
    digit_key('9'),
    digit_key('9'),
    plain_key(CalcKeyKind::Point),
    op_key(Op::Add),
    op_key(Op::Sub),
    op_key(Op::Mul),
    op_key(Op::Mul),
    op_key(Op::Div),
    plain_key(CalcKeyKind::Equals),
    plain_key(CalcKeyKind::Equals),
    plain_key(CalcKeyKind::ClearEntry),
    plain_key(CalcKeyKind::Backspace),
    plain_key(CalcKeyKind::Backspace),
    plain_key(CalcKeyKind::Clear),
};

char key_char(CalcKey k) {
    constexpr char OPS[] = {'+', '-', '*', '/'};
    switch (k.kind) {
        case CalcKeyKind::Digit:
            return k.digit;
        case CalcKeyKind::Point:
            return '.';
        case CalcKeyKind::Op:
            return OPS[static_cast<int>(k.op)];
        case CalcKeyKind::Equals:
            return '=';
        case CalcKeyKind::Clear:
            return 'C';
        case CalcKeyKind::ClearEntry:
            return 'E';
        default:
            return 'B';
    }
}

class RandomKeys : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomKeys, InvariantsHoldAfterEveryKey) {
    std::mt19937 rng(GetParam());
    std::uniform_int_distribution<std::size_t> pick(0, std::size(KEY_POOL) - 1);
    Calculator c = new_calculator();
    std::string history;  // the keys since the last Clear, for the failure message
    bool saw_error = false;
    bool saw_result = false;
    for (int i = 0; i < 100000; ++i) {
        const CalcKey key = KEY_POOL[pick(rng)];
        history = key.kind == CalcKeyKind::Clear ? std::string() : history + key_char(key);
        const std::optional<Utterance> said = apply_key(c, key);
        saw_error |= c.error;
        saw_result |= said && said->kind == UtteranceKind::Result;
        check_invariants(c, history);
        if (HasFatalFailure()) {
            return;
        }
    }
    // The walk must have visited the interesting states, or it proves little.
    EXPECT_TRUE(saw_error);
    EXPECT_TRUE(saw_result);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeys, ::testing::Values(1u, 2u, 3u, 20261212u),
                         [](const testing::TestParamInfo<std::uint32_t>& seed) {
                             return "seed_" + std::to_string(seed.param);
                         });

}  // namespace
}  // namespace calc
