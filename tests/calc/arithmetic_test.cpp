/*
 * Table-driven tests of apply_op, round_six_decimals, format_result and parse_display. Results are
 * compared bit for bit through same_double, so a wanted −0.0 fails against +0.0, and an expected
 * failure (nullopt) must match exactly. The cases fix rounding to six decimals, the refusal of
 * division by zero and of overflow, the 10^16 limit on shown results, and that unreadable text
 * parses as 0.
 */
#include "calc/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "calc/calculator.h"

namespace calc {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Bitwise equality, so that +0 and -0 are told apart.
::testing::AssertionResult same_double(std::optional<double> got, std::optional<double> want) {
    // A value on one side only is a failure; the message says whether a failure was expected.
    if (got.has_value() != want.has_value()) {
        return ::testing::AssertionFailure() << "failure expected: " << !want.has_value();
    }
    // Two empty sides count as equal; memcmp compares raw bytes, so the sign of zero matters.
    if (!got || std::memcmp(&*got, &*want, sizeof(double)) == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << std::hexfloat << *got << " != " << *want;
}

struct ApplyCase {
    double a;
    Op op;
    double b;
    std::optional<double> want;
};

// Results come back rounded to six decimals: 1/3 gives 0.333333 and 0.0000005 rounds up to
// 0.000001. Division by either zero and overflowing results give no value.
TEST(ApplyOp, Table) {
    const ApplyCase cases[] = {
        {1, Op::Div, 0.0, std::nullopt},
        {1, Op::Div, -0.0, std::nullopt},
        {0, Op::Div, 5, 0.0},
        {-5, Op::Mul, 0, 0.0},
        {0.1, Op::Add, 0.2, 0.3},
        {1, Op::Div, 3, 0.333333},
        {2, Op::Div, 3, 0.666667},
        {0.333333, Op::Mul, 3, 0.999999},
        {0.0000005, Op::Add, 0, 0.000001},
        {0, Op::Sub, 0.0000005, -0.000001},
        {0, Op::Sub, 0.0000004, -0.0},
        {1e308, Op::Mul, 10, std::nullopt},
        {-1e308, Op::Sub, 1e308, std::nullopt},
        {9999999999999998.0, Op::Add, 1, 1e16},
        // d * 10^6 overflows: the operation succeeds with an infinity that cannot be shown.
        {1e303, Op::Add, 0, INF},
        // At 2^52 and beyond every double is an integer and passes unchanged.
        {4503599627370496.0, Op::Add, 1, 4503599627370497.0},
    };
    for (const ApplyCase& c : cases) {
        EXPECT_TRUE(same_double(apply_op(c.a, c.op, c.b), c.want))
            << c.a << " op " << static_cast<int>(c.op) << " " << c.b;
    }
}

TEST(RoundSixDecimals, HalvesGoAwayFromZeroAndZerosKeepTheirSign) {
    EXPECT_TRUE(same_double(round_six_decimals(0.0000025), 0.000003));
    EXPECT_TRUE(same_double(round_six_decimals(-0.0000025), -0.000003));
    EXPECT_TRUE(same_double(round_six_decimals(-0.0000004), -0.0));
    // An infinity passes through unchanged.
    EXPECT_TRUE(same_double(round_six_decimals(INF), INF));
}

struct FormatCase {
    double x;
    std::optional<std::string> want;
};

// Both zeros show as "0", and any magnitude at or above 10^16, any infinity and NaN are refused.
// Otherwise the shown digits stop at six decimals: 8589934592.0078125 shows as 8589934592.007812.
TEST(FormatResult, Table) {
    const FormatCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {100, "100"},
        {123.4, "123.4"},
        {-2.0 / 3.0, "-0.666667"},
        {8589934592.0078125, "8589934592.007812"},
        {9999999999999998.0, "9999999999999998"},
        {1e16, std::nullopt},
        {-1e16, std::nullopt},
        {INF, std::nullopt},
        {-INF, std::nullopt},
        {NaN, std::nullopt},
        {-100000000000000.046875, "-100000000000000.046875"},
        {0.000001, "0.000001"},
        {-0.0000004, "0"},
        {0.1 + 0.2, "0.3"},
        // Sixteen nines are no double: the literal reads as 10^16.
        {9999999999999999.0, std::nullopt},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(format_result(c.x), c.want) << std::hexfloat << c.x;
    }
}

TEST(FormatResult, KeepsEveryDecimalThatTheDoubleHolds) {
    // With fifteen integer digits a double resolves 1/8 or 1/64; no decimal is lost or invented.
    const std::optional<std::string> text = format_result(-999999999999999.875);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, "-999999999999999.875");
    // 23 characters: the sign, fifteen integer digits, the point and six decimals.
    EXPECT_EQ(format_result(-100000000000000.046875)->size(), 23u);
}

struct ParseCase {
    std::string text;
    double want;
};

// Text that is not a plain decimal reads as 0: an exponent, a second point, letters, the error
// text, or a bare point or sign. A trailing point is accepted, so "5." reads as 5.
TEST(ParseDisplay, Table) {
    const ParseCase cases[] = {
        {"5.", 5.0},
        {"0.", 0.0},
        {"9999999999999999", 1e16},
        {std::string(ERROR_TEXT), 0.0},
        {"", 0.0},
        {".", 0.0},
        {"-", 0.0},
        {"0.1", 0.1},
        {"-0.666667", -0.666667},
        {"8589934592.007812", 8589934592.007812},
        {"1e5", 0.0},
        {"1.2.3", 0.0},
        {"12a", 0.0},
    };
    for (const ParseCase& c : cases) {
        EXPECT_TRUE(same_double(parse_display(c.text), c.want)) << c.text;
    }
}

TEST(ParseDisplay, ReadsBackEveryFormattedResultExactly) {
    // A result shown and read back must give the same double where the text has all its digits.
    for (double v : {0.333333, -2.5, 123456.789012, 9007199254740993.0, 0.000001}) {
        const std::optional<std::string> text = format_result(v);
        ASSERT_TRUE(text.has_value());
        // The comparison is against the rounded value, because format_result shows at most six
        // decimals.
        EXPECT_EQ(parse_display(*text), round_six_decimals(v)) << *text;
    }
}

}  // namespace
}  // namespace calc
