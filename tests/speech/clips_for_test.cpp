/*
 * Checks clips_for, which turns a calculator utterance into clip indices in speaking order. Digit
 * keys '0' to '9' give clips 0 to 9, and any other character given as a digit, even the neighbours
 * '/' and ':', falls back to clip 0. The point, the operator keys, clear and error each have one
 * fixed clip. A result starts with clip 16, then reads its text one character at a time, skipping
 * what it cannot say and giving a single 0 if nothing is left.
 */
#include "speech/clips.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/calculator.h"
#include "case_name.h"

namespace {

using calc::Op;
using calc::UtteranceKind;
using speech::ClipList;

struct ClipsCase {
    std::string name;
    calc::Utterance utterance;
    ClipList clips;
};

void PrintTo(const ClipsCase& c, std::ostream* os) {
    *os << c.name;
}

class ClipsForTest : public testing::TestWithParam<ClipsCase> {};

TEST_P(ClipsForTest, GivesTheClipsInSpeakingOrder) {
    EXPECT_EQ(speech::clips_for(GetParam().utterance), GetParam().clips);
}

std::vector<ClipsCase> digit_cases() {
    std::vector<ClipsCase> cases;
    // ch - '0' is the clip for each digit key, e.g. '7' gives clip 7.
    for (char ch = '0'; ch <= '9'; ++ch) {
        cases.push_back({std::string("digit_") + ch,
                         calc::digit_utterance(ch),
                         {static_cast<std::size_t>(ch - '0')}});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Digits, ClipsForTest, testing::ValuesIn(digit_cases()),
                         speech_test::CaseName());

// The subtract key gives clip 13, while a hyphen inside a result gives clip 11, so the two are
// spoken differently.
INSTANTIATE_TEST_SUITE_P(
    Keys, ClipsForTest,
    testing::Values(ClipsCase{"digit_not_a_digit", calc::digit_utterance('x'), {0}},
                    ClipsCase{"digit_nul", calc::digit_utterance('\0'), {0}},
                    ClipsCase{"digit_slash_before_zero", calc::digit_utterance('/'), {0}},
                    ClipsCase{"digit_colon_after_nine", calc::digit_utterance(':'), {0}},
                    ClipsCase{"point", calc::plain_utterance(UtteranceKind::Point), {10}},
                    ClipsCase{"plus", calc::op_utterance(Op::Add), {12}},
                    ClipsCase{"minus_is_not_the_negative_sign", calc::op_utterance(Op::Sub), {13}},
                    ClipsCase{"times", calc::op_utterance(Op::Mul), {14}},
                    ClipsCase{"divide", calc::op_utterance(Op::Div), {15}},
                    ClipsCase{"clear", calc::plain_utterance(UtteranceKind::Clear), {17}},
                    ClipsCase{"error", calc::plain_utterance(UtteranceKind::Error), {18}}),
    speech_test::CaseName());

// Traced by hand, "-0.25" gives 16, then 11 for the hyphen, 0, 10 for the point, 2 and 5. Only the
// exact error text maps to clip 18: with a space added, its characters are read one by one, none
// can be said, and it reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Results, ClipsForTest,
    testing::Values(
        ClipsCase{"negative_fraction", calc::result_utterance("-0.25"), {16, 11, 0, 10, 2, 5}},
        ClipsCase{"read_by_character_not_place", calc::result_utterance("100"), {16, 1, 0, 0}},
        ClipsCase{
            "all_digits", calc::result_utterance("9876543210"), {16, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        ClipsCase{"trailing_point", calc::result_utterance("5."), {16, 5, 10}},
        ClipsCase{"error_text", calc::result_utterance(std::string(calc::ERROR_TEXT)), {16, 18}},
        ClipsCase{"error_text_with_space_is_not_error",
                  calc::result_utterance(std::string(calc::ERROR_TEXT) + " "),
                  {16, 0}},
        ClipsCase{"empty", calc::result_utterance(""), {16, 0}},
        ClipsCase{"letters_only", calc::result_utterance("abc"), {16, 0}},
        ClipsCase{"letters_and_space_skipped", calc::result_utterance(" 1e 2\t"), {16, 1, 2}},
        ClipsCase{"operator_minus_sign_skipped", calc::result_utterance("\u22125"), {16, 5}},
        ClipsCase{"operator_minus_sign_alone", calc::result_utterance("\u2212"), {16, 0}},
        ClipsCase{"hyphen_alone", calc::result_utterance("-"), {16, 11}},
        ClipsCase{"plus_sign_skipped", calc::result_utterance("+7"), {16, 7}}),
    speech_test::CaseName());

}  // namespace
