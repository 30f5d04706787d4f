// The scanner: where the quoted key is found, what may stand around the colon, the escapes,
// and every way a value fails to be read.
#include "credit/json_string_field.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "credit/white_space.h"
#include "utf8_encode.h"

namespace credit {
namespace {

using test::utf8;

// A disengaged expected value means no value may be read. It is distinct from an engaged empty
// string, as the empty-value row shows.
struct ScanCase {
    const char* name;
    std::string body;
    const char* key;
    std::optional<std::string> expected;
};

// Named so that rows expecting no value read alike; EXPECT_EQ on optionals compares both whether a
// value is present and the value itself.
const std::optional<std::string> NOTHING = std::nullopt;

TEST(JsonStringField, TableOfDocuments) {
    // Taken together, the rows require that the key be matched only as a quoted key followed by a
    // colon. Text before the object is ignored, and the value must be a string. After a backslash,
    // n and t become a line feed and a tab, and any other character, even a multibyte one, stands
    // for itself.
    const ScanCase cases[] = {
        {"plain member", R"({"text":"hello"})", "text", "hello"},
        {"other members around", R"({"a":1,"link":"go","b":[1,2]})", "link", "go"},
        {"spaces tabs and line breaks around the colon", "{\"text\" \t\r\n: \n\t\"v\"}", "text",
         "v"},
        {"ideographic space around the colon", "{\"text\"\u3000:\u3000\"v\"}", "text", "v"},
        {"zero-width space is not white space", "{\"text\"\u200B:\"v\"}", "text", NOTHING},
        {"byte-order mark before the object", "\xEF\xBB\xBF{\"text\":\"v\"}", "text", "v"},
        {"any text before the object", "<html>{\"text\":\"v\"}", "text", "v"},
        {"number value", R"({"text":12})", "text", NOTHING},
        {"true value", R"({"text":true})", "text", NOTHING},
        {"false value", R"({"text":false})", "text", NOTHING},
        {"null value", R"({"text":null})", "text", NOTHING},
        {"object value", R"({"text":{"a":"b"}})", "text", NOTHING},
        {"array value", R"({"text":["a"]})", "text", NOTHING},
        {"key only as another member's value", R"({"link":"text","text":"Hello"})", "text",
         NOTHING},
        {"only occurrence inside a nested object", R"({"data":{"url":"https://x"}})", "url",
         "https://x"},
        {"empty value", R"({"text":""})", "text", ""},
        {"escaped quote then the key's letters", R"({"text":"abc\"text"})", "text", NOTHING},
        {"backslash-n and backslash-t", R"({"text":"a\nb\tc"})", "text", "a\nb\tc"},
        {"backslash-u is a plain u", R"({"text":"\u0041"})", "text", "u0041"},
        {"backslash r b f are the letters", R"({"text":"\r\b\f"})", "text", "rbf"},
        {"escaped quote, backslash and slash", R"({"text":"\"\\\/"})", "text", "\"\\/"},
        {"escaped CJK character", "{\"text\":\"\\\xE4\xB8\xAD\"}", "text", "\xE4\xB8\xAD"},
        {"raw control characters kept", "{\"text\":\"a\nb\x01\"}", "text", "a\nb\x01"},
        {"body ends inside the value", R"({"text":"abc)", "text", NOTHING},
        {"body ends right after a backslash", R"({"text":"abc\)", "text", NOTHING},
        {"body ends after the colon", R"({"text":)", "text", NOTHING},
        {"body ends after the key", R"({"text")", "text", NOTHING},
        {"no colon", R"({"text" "v"})", "text", NOTHING},
        {"key in other letter case", R"({"Text":"v"})", "text", NOTHING},
        {"key missing", R"({"link":"v"})", "text", NOTHING},
        {"malformed byte before the colon", "{\"text\"\xFF:\"v\"}", "text", NOTHING},
        {"CJK value", "{\"text\":\"\xE8\xAF\xAD\xE9\x9F\xB3\"}", "text",
         "\xE8\xAF\xAD\xE9\x9F\xB3"},
        {"nothing after the closing quote is looked at", R"({"url":"a"garbage)", "url", "a"},
    };
    for (const ScanCase& c : cases) {
        // Labels any failure with the row's name, since all rows share one assertion.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(json_string_field(c.body, c.key), c.expected);
    }
}

TEST(JsonStringField, TwoMembersOfTheSameKeyCutTheFirstValue) {
    // The second quoted key ends the piece; the first value closes before it and is taken.
    EXPECT_EQ(json_string_field(R"({"text":"one", "text":"two"})", "text"), "one");
    // A first value that would run past the second key is cut and gives nothing.
    EXPECT_EQ(json_string_field(R"({"text":"one "text":"two"})", "text"), NOTHING);
}

// Depends on every range in WHITE_SPACE staying in the Basic Multilingual Plane, the only part
// utf8 encodes. One copy of the character goes before the colon and two after it, so runs are
// skipped as well as single characters.
TEST(JsonStringField, EveryWhiteSpaceKindIsSkippedAroundTheColon) {
    for (const CodePointRange& range : WHITE_SPACE) {
        for (char32_t c = range.first; c <= range.last; ++c) {
            // Traced as a number, since the character itself may not show in the output.
            SCOPED_TRACE(static_cast<unsigned>(c));
            const std::string ws = utf8(c);
            EXPECT_EQ(json_string_field("{\"url\"" + ws + ":" + ws + ws + "\"v\"}", "url"), "v");
        }
    }
}

// The keys are asked for in a different order than they appear in the body. All three are found,
// so no position can carry over from one call to the next.
TEST(JsonStringField, EachCallStartsFromTheTopAndLeavesTheBodyAlone) {
    const std::string body = R"({"url":"https://a","link":"L","text":"T"})";
    const std::string copy = body;
    EXPECT_EQ(json_string_field(body, "text"), "T");
    EXPECT_EQ(json_string_field(body, "url"), "https://a");
    EXPECT_EQ(json_string_field(body, "link"), "L");
    // Comparing against the earlier copy shows the scanner does not write to the body.
    EXPECT_EQ(body, copy);
}

}  // namespace
}  // namespace credit
