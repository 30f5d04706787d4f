/*
 * Checks is_printable_text against a table: visible characters, including a space and non-ASCII
 * letters, are printable, while empty text, any control or delete character even inside other
 * text, private-use characters in and beyond the BMP, and malformed UTF-8 are not.
 */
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
    {"several ascii", "12+", true},
    {"cjk", "\u4e2d\u6587", true},
    {"minus sign", "\u2212", true},
    {"space", " ", true},
    {"empty", "", false},
    {"backspace", "\b", false},
    {"tab inside", "a\tb", false},
    {"line break", "\n", false},
    {"delete", "\x7f", false},
    {"private use", "\ue000", false},
    {"private use last bmp", "\uf8ff", false},
    {"supplementary private use", "\U000F0000", false},
    {"after private use", "\uf900", true},
    {"invalid byte", "\xff", false},
    {"overlong slash", "\xc0\xaf", false},
    {"surrogate", "\xed\xa0\x80", false},
    {"truncated sequence", "\xe4\xb8", false},
};

TEST(PrintableText, DecidesWhetherTextMayBeReported) {
    for (const TextCase& c : TEXT_CASES) {
        // SCOPED_TRACE tags each failure with the case name, so one loop can run the whole table.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_printable_text(c.text), c.printable);
    }
}


}  // namespace
}  // namespace platform
