#include "platform/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

struct TextCase {
    const char* name;
    std::string text;
    bool printable;
};

const TextCase TEXT_CASES[] = {
    {"digit", "7", true},
    {"several_ascii", "12+", true},
    {"cjk", "\u4e2d\u6587", true},
    {"minus_sign", "\u2212", true},
    {"space", " ", true},
    {"empty", "", false},
    {"backspace", "\b", false},
    {"tab_inside", "a\tb", false},
    {"line_break", "\n", false},
    {"delete", "\x7f", false},
    {"private_use", "\ue000", false},
    {"private_use_last_bmp", "\uf8ff", false},
    {"supplementary_private_use", "\U000F0000", false},
    {"after_private_use", "\uf900", true},
    {"invalid_byte", "\xff", false},
    {"overlong_slash", "\xc0\xaf", false},
    {"surrogate", "\xed\xa0\x80", false},
    {"truncated_sequence", "\xe4\xb8", false},
};

class PrintableText : public testing::TestWithParam<TextCase> {};

TEST_P(PrintableText, DecidesWhetherTextMayBeReported) {
    EXPECT_EQ(is_printable_text(GetParam().text), GetParam().printable);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintableText, testing::ValuesIn(TEXT_CASES),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace platform
