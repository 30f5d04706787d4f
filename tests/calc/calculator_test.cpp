/*
 * Exercises the calculator engine by turning text key sequences into keys with keys(), feeding
 * them through apply_key, and checking the display, the expression line, the state fields and the
 * utterance of the last key. A parameterised table covers typing, operator replacement,
 * evaluation, ClearEntry and Backspace, the digit limit and the division-by-zero error state.
 * Separate tests cover the error state, Clear from many states, the start state, and the line
 * helpers ends_with_operator and last_operand. Every test builds its own Calculator with
 * new_calculator, so no state carries from one case to the next.
 */
#include "calc/calculator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "key_sequence.h"

namespace calc {
namespace {

using test::keys;

// Operator keys are ASCII in the key text, but the engine writes minus, times and divide into the
// expression line as these Unicode symbols; plus stays '+', as the row "5+=" shows.
constexpr std::string_view MINUS = "\u2212";
constexpr std::string_view TIMES = "\u00d7";
constexpr std::string_view DIVIDE = "\u00f7";

// Applies the keys in order and keeps only the final key's utterance. The result is nullopt both
// for an empty sequence and when the last key said nothing, as the second = in "5+==" does.
std::optional<Utterance> run(Calculator& c, std::string_view sequence) {
    std::optional<Utterance> last;
    for (CalcKey key : keys(sequence)) {
        last = apply_key(c, key);
    }
    return last;
}

// Joins the pieces so an expected line can mix ASCII digits with the multi-byte operator symbols
// above.
std::string line(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) {
        out += p;
    }
    return out;
}

// One row holds the key text, the display and expression line expected after all keys, and the
// utterance of the final key only.
struct KeyCase {
    std::string sequence;
    std::string display;
    std::string expression;
    std::optional<Utterance> last;
};

const Utterance ADD = op_utterance(Op::Add);
const Utterance POINT = plain_utterance(UtteranceKind::Point);
const Utterance CLEAR = plain_utterance(UtteranceKind::Clear);
const Utterance ERROR = plain_utterance(UtteranceKind::Error);

// Lets gtest name a failing row by its key text instead of dumping the struct's bytes.
void PrintTo(const KeyCase& row, std::ostream* os) {
    *os << '"' << row.sequence << '"';
}

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, DisplayLineAndLastUtterance) {
    const KeyCase& row = GetParam();
    // A fresh calculator per row keeps each row independent of the order the rows run in.
    Calculator c = new_calculator();
    const std::optional<Utterance> last = run(c, row.sequence);
    EXPECT_EQ(c.display, row.display);
    EXPECT_EQ(c.expression, row.expression);
    EXPECT_EQ(last, row.last);
}

// The error text is only reachable through the table below; written here once.
const std::string ERR{ERROR_TEXT};

INSTANTIATE_TEST_SUITE_P(
    Rows, KeyTable,
    ::testing::Values(
        KeyCase{"", "0", "", std::nullopt}, KeyCase{"+", "0", "0+", ADD},
        KeyCase{"1+2*3=", "9", line({"1+2", TIMES, "3="}), result_utterance("9")},
        KeyCase{"5*2-4/2=", "3", line({"5", TIMES, "2", MINUS, "4", DIVIDE, "2="}),
                result_utterance("3")},
        KeyCase{"5+*-2=", "3", line({"5", MINUS, "2="}), result_utterance("3")},
        KeyCase{"1-3=", "-2", line({"1", MINUS, "3="}), result_utterance("-2")},
        KeyCase{"-5=", "-5", line({"0", MINUS, "5="}), result_utterance("-5")},
        KeyCase{"5+=", "5", "5+=", result_utterance("5")},
        KeyCase{"5+==", "5", "5+=", std::nullopt},
        KeyCase{"5.+=", "5.", "5.+=", result_utterance("5.")},
        KeyCase{"0.50+", "0.50", "0.50+", ADD}, KeyCase{"1+2=3", "3", "3", digit_utterance('3')},
        KeyCase{"1+2=+3=", "6", "3+3=", result_utterance("6")},
        KeyCase{"1+2=CE", "0", "1+2=", digit_utterance('0')},
        KeyCase{"1+2=CE+4=", "4", "0+4=", result_utterance("4")},
        KeyCase{"12x34CE+5=", "5", "12+5=", result_utterance("5")},
        KeyCase{"12x34CE=", "0", line({"12", TIMES, "="}), result_utterance("0")},
        KeyCase{"12x34BB+5=", "5", "12+5=", result_utterance("5")},
        KeyCase{"12x34CE0+5=", "5", line({"12", TIMES, "0+5="}), result_utterance("5")},
        KeyCase{"007", "7", "7", digit_utterance('7')},
        KeyCase{"0.005", "0.005", "0.005", digit_utterance('5')}, KeyCase{"5..", "5.", "5.", POINT},
        KeyCase{"5B", "0", "", std::nullopt}, KeyCase{"B", "0", "", std::nullopt},
        KeyCase{"1+2=B", "3", "1+2=", std::nullopt},
        KeyCase{"1/0", "0", line({"1", DIVIDE, "0"}), digit_utterance('0')},
        KeyCase{"1/0CE", "0", line({"1", DIVIDE}), digit_utterance('0')},
        KeyCase{"1/0=", ERR, "", ERROR}, KeyCase{"1/0+", ERR, "", ERROR},
        KeyCase{"1/0=+=B", ERR, "", std::nullopt}, KeyCase{"1/0=5", "5", "5", digit_utterance('5')},
        KeyCase{"1/0=.", "0.", "0.", POINT}, KeyCase{"1/0=CE", "0", "", CLEAR},
        KeyCase{"9999999999999998+1=", ERR, "", ERROR},
        // A typed operand holds at most sixteen digits; the leading zero before a point counts.
        KeyCase{"12345678901234567", "1234567890123456", "1234567890123456", digit_utterance('7')},
        KeyCase{"0.1234567890123456", "0.123456789012345", "0.123456789012345",
                digit_utterance('6')},
        KeyCase{"1234567890123456.", "1234567890123456.", "1234567890123456.", POINT},
        KeyCase{"1+2*", "3", line({"1+2", TIMES}), op_utterance(Op::Mul)},
        KeyCase{"1+2=C", "0", "", CLEAR}, KeyCase{"1/0=C", "0", "", CLEAR},
        KeyCase{"-0.0000004=", "0", line({"0", MINUS, "0.0000004="}), result_utterance("0")}),
    [](const testing::TestParamInfo<KeyCase>& row) {
        // The name holds only digits, lowercase words and underscores, so each row's key text must
        // differ from every other; gtest rejects two parameters with the same name.
        return test::sequence_name(row.param.sequence);
    });

// In the error state, operators and = only repeat the error utterance. Backspace says nothing and
// also leaves the error text shown.
TEST(KeyHandling, OperatorAndEqualsInTheErrorStateSpeakErrorAndChangeNothing) {
    Calculator c = new_calculator();
    run(c, "1/0=");
    for (CalcKey key : keys("+=")) {
        EXPECT_EQ(apply_key(c, key), ERROR);
        EXPECT_TRUE(c.error);
        EXPECT_EQ(c.display, ERROR_TEXT);
    }
    EXPECT_EQ(apply_key(c, plain_key(CalcKeyKind::Backspace)), std::nullopt);
    EXPECT_EQ(c.display, ERROR_TEXT);
}

TEST(KeyHandling, NextOperationStartsFromTheValueApplyOpGave) {
    // 1 / 3 = 0.333333 exactly as apply_op gives it; times 3 gives 0.999999, not 1.
    Calculator c = new_calculator();
    EXPECT_EQ(run(c, "1/3*3="), result_utterance("0.999999"));
}

TEST(KeyHandling, ClearGivesTheStartStateFromAnyState) {
    // The states are the start, a half-typed sum, a finished line, the error state, a trailing
    // point and an operand removed by ClearEntry. In each one, Clear must speak and restore every
    // field that new_calculator sets.
    for (std::string_view sequence : {"", "12+3", "1+2=", "1/0=", "5.", "12x34CE"}) {
        Calculator c = new_calculator();
        run(c, sequence);
        EXPECT_EQ(apply_key(c, plain_key(CalcKeyKind::Clear)), CLEAR);
        const Calculator fresh = new_calculator();
        EXPECT_EQ(c.display, fresh.display);
        EXPECT_EQ(c.expression, fresh.expression);
        EXPECT_EQ(c.accumulator, fresh.accumulator);
        EXPECT_EQ(c.pending_op, fresh.pending_op);
        EXPECT_EQ(c.just_evaluated, fresh.just_evaluated);
        EXPECT_EQ(c.editing, fresh.editing);
        EXPECT_EQ(c.error, fresh.error);
    }
}

// The start state counts as both just evaluated and editing, with display 0. That is why a first
// digit replaces the 0 ("007" shows 7) and a first operator takes 0 as its left operand.
TEST(KeyHandling, StartStateMatchesTheDocumentedValues) {
    const Calculator c = new_calculator();
    EXPECT_FALSE(c.accumulator.has_value());
    EXPECT_EQ(c.display, "0");
    EXPECT_EQ(c.expression, "");
    EXPECT_TRUE(c.just_evaluated);
    EXPECT_TRUE(c.editing);
    EXPECT_FALSE(c.error);
    EXPECT_FALSE(c.pending_op.has_value());
}

TEST(KeyHandling, FirstOperatorTakesTheTypedOperandAsAccumulator) {
    Calculator c = new_calculator();
    run(c, "+");
    // The first operator parses the displayed operand into the accumulator, here the start value
    // 0.
    EXPECT_EQ(c.accumulator, 0.0);
    run(c, "C0.50*");
    // After Clear, the typed 0.50 is stored as the number 0.5, while the display keeps the typed
    // text with its trailing zero.
    EXPECT_EQ(c.accumulator, 0.5);
    EXPECT_EQ(c.display, "0.50");
}

TEST(LineHelpers, EndsWithOperatorKnowsOnlyTheFourOperatorCharacters) {
    EXPECT_TRUE(ends_with_operator("1+"));
    EXPECT_TRUE(ends_with_operator(line({"1", MINUS})));
    EXPECT_TRUE(ends_with_operator(line({"1", TIMES})));
    EXPECT_TRUE(ends_with_operator(line({"1", DIVIDE})));
    // A lone "-" is false because ASCII '-' is not one of the operator characters; the line uses
    // U+2212 for minus.
    EXPECT_FALSE(ends_with_operator("-"));
    EXPECT_FALSE(ends_with_operator("1+2="));
    EXPECT_FALSE(ends_with_operator(""));
}

TEST(LineHelpers, LastOperandIsTheTextAfterTheLastOperatorCharacter) {
    EXPECT_EQ(last_operand("12"), "12");
    EXPECT_EQ(last_operand(line({"12", TIMES, "34"})), "34");
    EXPECT_EQ(last_operand(line({"1+2", DIVIDE})), "");
    // Only operator symbols split the line, so ASCII '-' stays part of an operand: the text after
    // the last U+2212 is "-4".
    EXPECT_EQ(last_operand(line({"-3", MINUS, "-4"})), "-4");
    EXPECT_EQ(last_operand(""), "");
}

}  // namespace
}  // namespace calc
