// The one UTF-8 decoder under every use: whole texts for the window, the strict check and the
// character count for the notice, UTF-16 for the internet layer, and which typed text is
// printable.
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

// expected always ends with the 0 terminator, so empty text gives just {0}.
struct WideCase {
    const char* name;
    std::string text;
    std::vector<char16_t> expected;
};

// Code points above U+FFFF become two units: for U+10000, subtracting 0x10000 leaves 0, whose top
// ten bits go onto 0xD800 and bottom ten onto 0xDC00; U+10FFFF gives the last pair, 0xDBFF 0xDFFF.
// A malformed byte becomes one U+FFFD unit and the text around it still converts.
TEST(ToWide, TableOfTexts) {
    const WideCase cases[] = {
        {"empty text is the single 0 unit", "", {0}},
        {"ASCII", "KVTN-numiq", {u'K', u'V', u'T', u'N', u'-', u'n', u'u', u'm', u'i', u'q', 0}},
        {"CJK", "\xE8\xAF\xAD\xE9\x9F\xB3", {0x8BED, 0x97F3, 0}},
        {"2-byte character", "\xC3\xA9", {0x00E9, 0}},
        {"U+FFFF stays one unit", "\xEF\xBF\xBF", {0xFFFF, 0}},
        {"above U+FFFF is a surrogate pair", "\xF0\x9F\x98\x80", {0xD83D, 0xDE00, 0}},
        {"U+10000", "\xF0\x90\x80\x80", {0xD800, 0xDC00, 0}},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF, 0}},
        {"mixed", "a\xE5\xAD\x97\xF0\x9F\x98\x80z", {u'a', 0x5B57, 0xD83D, 0xDE00, u'z', 0}},
        {"malformed byte becomes U+FFFD", "a\xFFz", {u'a', 0xFFFD, u'z', 0}},
    };
    for (const WideCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(to_wide(c.text), c.expected);
    }
}

struct Utf8Case {
    const char* name;
    std::string bytes;
    bool well_formed;
    std::size_t characters;
};

// A malformed sequence still counts, one character per byte: "a" plus a cut 3-byte sequence is 1 +
// 2 = 3, and an overlong 4-byte form is 4. A NUL byte is an ordinary character.
TEST(Utf8, WellFormednessAndCharacterCount) {
    const Utf8Case cases[] = {
        {"empty", "", true, 0},
        {"ASCII", "abc", true, 3},
        {"CJK", "\xE8\xAF\xAD\xE9\x9F\xB3", true, 2},
        {"4-byte", "\xF0\x9F\x98\x80", true, 1},
        {"largest code point", "\xF4\x8F\xBF\xBF", true, 1},
        {"NUL byte is a character", std::string("a\0b", 3), true, 3},
        {"overlong 2-byte", "\xC0\x80", false, 2},
        {"overlong 3-byte", "\xE0\x80\x80", false, 3},
        {"overlong 4-byte", "\xF0\x80\x80\x80", false, 4},
        {"surrogate", "\xED\xA0\x80", false, 3},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false, 4},
        {"lead byte F5", "\xF5\x80\x80\x80", false, 4},
        {"cut 3-byte sequence at the end", "a\xE5\xAD", false, 3},
        {"stray continuation byte", "a\x80", false, 2},
        {"bad continuation",
         "\xE5"
         "a"
         "\x97",
         false, 3},
        {"FE and FF", "\xFE\xFF", false, 2},
    };
    // Both checks run on every row, so the count is pinned down for malformed input as well as for
    // well-formed input.
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_well_formed_utf8(c.bytes), c.well_formed);
        EXPECT_EQ(count_code_points(c.bytes), c.characters);
    }
}

struct DecodeCase {
    const char* name;
    std::string text;
    std::optional<std::u32string> scalars;
};

// decode_utf8 is all or nothing: one bad sequence anywhere gives nullopt, while empty input gives
// an empty string, not nullopt.
TEST(DecodeUtf8, WholeTextsOrNothing) {
    const DecodeCase cases[] = {
        {"empty", "", std::u32string()},
        {"every length", "a\u00d7\u2212\U0001F600",
         std::u32string({U'a', U'\u00d7', U'\u2212', U'\U0001F600'})},
        {"above U+10FFFF", "\xf4\x90\x80\x80", std::nullopt},
        {"overlong slash", "\xc0\xaf", std::nullopt},
        {"surrogate", "\xed\xa0\x80", std::nullopt},
        {"cut at the end", "a\xe4\xb8", std::nullopt},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode_utf8(c.text), c.scalars);
    }
}

// pos is a byte offset into text; expected holds the code point, the bytes consumed and whether
// the sequence was well formed.
struct StepCase {
    const char* name;
    std::string text;
    std::size_t pos;
    DecodedChar expected;
};

// Any malformed start, including a cut or overlong sequence, yields U+FFFD with length 1, so a
// caller stepping by length resumes at the very next byte.
TEST(DecodeUtf8At, OneCharacterAndHowManyBytesItTook) {
    const StepCase cases[] = {
        {"ASCII", "ab", 1, {U'b', 1, true}},
        {"3-byte in the middle", "a\xE8\xAF\xAD", 1, {0x8BED, 3, true}},
        {"4-byte", "\xF0\x9F\x98\x80", 0, {0x1F600, 4, true}},
        {"stray continuation byte alone", "\x80\x80", 0, {0xFFFD, 1, false}},
        {"cut sequence takes one byte", "\xE8\xAF", 0, {0xFFFD, 1, false}},
        {"overlong takes one byte", "\xC0\x80", 0, {0xFFFD, 1, false}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fields are compared one at a time, so a failure names the part that differs.
        const DecodedChar got = decode_utf8_at(c.text, c.pos);
        EXPECT_EQ(got.code_point, c.expected.code_point);
        EXPECT_EQ(got.length, c.expected.length);
        EXPECT_EQ(got.well_formed, c.expected.well_formed);
    }
}

struct TextCase {
    const char* name;
    std::string text;
    bool printable;
};

// Boundary rows bracket the BMP private-use block: its last character is rejected and the next one
// accepted. Empty text is not printable, and one bad character, such as a tab between letters,
// rejects the whole text.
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
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_printable_text(c.text), c.printable);
    }
}

}  // namespace
}  // namespace platform
