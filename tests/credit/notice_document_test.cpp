// The notice document. The scanner: where the quoted key is found, what may stand around the
// colon, the escapes, and every way a value fails to be read. The checks at their boundaries:
// characters for the text and the caption (CJK and characters above U+FFFF count one each), bytes
// for the link target, the exact scheme, and white space of every kind anywhere in the target.
#include "credit/notice_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "utf8_encode.h"

namespace credit {
namespace {

using test::utf8;

// An empty expected value and a disengaged one are different outcomes: the first means an empty
// string was read, the second that nothing could be read.
struct ScanCase {
    const char* name;
    std::string body;
    const char* key;
    std::optional<std::string> expected;
};

// Shared by every row that expects the scan to fail, so those rows compare as disengaged
// optionals.
const std::optional<std::string> NOTHING = std::nullopt;

TEST(JsonStringField, TableOfDocuments) {
    // The rows fix what the scanner must accept. The key counts only when quoted and followed,
    // past any white space, by a colon. Leading bytes such as a byte-order mark or markup are
    // skipped. Only a string value is returned, and anything after its closing quote is ignored.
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
        SCOPED_TRACE(c.name);
        // One call per row; the scoped trace names the row when the comparison fails.
        EXPECT_EQ(json_string_field(c.body, c.key), c.expected);
    }
}

TEST(JsonStringField, TwoMembersOfTheSameKeyCutTheFirstValue) {
    // The second quoted key ends the piece; the first value closes before it and is taken.
    EXPECT_EQ(json_string_field(R"({"text":"one", "text":"two"})", "text"), "one");
    // A first value that would run past the second key is cut and gives nothing.
    EXPECT_EQ(json_string_field(R"({"text":"one "text":"two"})", "text"), NOTHING);
}

// The loop relies on each range in WHITE_SPACE ending below U+10000, because utf8 only writes one
// to three bytes.
TEST(JsonStringField, EveryWhiteSpaceKindIsSkippedAroundTheColon) {
    for (const CodePointRange& range : WHITE_SPACE) {
        for (char32_t c = range.first; c <= range.last; ++c) {
            SCOPED_TRACE(static_cast<unsigned>(c));
            const std::string ws = utf8(c);
            // One character before the colon and two after it also show that repeated white space
            // is skipped.
            EXPECT_EQ(json_string_field("{\"url\"" + ws + ":" + ws + ws + "\"v\"}", "url"), "v");
        }
    }
}

// Each key is found even after a later key was read, so every call starts again from the top of
// the body.
TEST(JsonStringField, EachCallStartsFromTheTopAndLeavesTheBodyAlone) {
    const std::string body = R"({"url":"https://a","link":"L","text":"T"})";
    const std::string copy = body;
    EXPECT_EQ(json_string_field(body, "text"), "T");
    EXPECT_EQ(json_string_field(body, "url"), "https://a");
    EXPECT_EQ(json_string_field(body, "link"), "L");
    // The saved copy shows the body is unchanged after three calls.
    EXPECT_EQ(body, copy);
}

// Builds the boundary texts. Example: repeat(CJK, 80) is 240 bytes but 80 characters.
std::string repeat(const std::string& unit, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) {
        out += unit;
    }
    return out;
}

// These byte lengths matter because the text and caption limits count characters while the url
// limit counts bytes.
const std::string CJK = "\xE5\xAD\x97";        // U+5B57, 3 bytes
const std::string EMOJI = "\xF0\x9F\x98\x80";  // U+1F600, 4 bytes
const std::string E_ACUTE = "\xC3\xA9";        // U+00E9, 2 bytes
// A notice that is accepted as it stands; each row changes one field from it, so a failure points
// at that field.
const std::string TEXT = "Notice";
const std::string LINK = "more";
const std::string URL = "https://notice.example/a";

// One candidate notice and whether accept_credit must take it.
struct AcceptCase {
    const char* name;
    std::string text;
    std::string link;
    std::string url;
    bool accepted;
};

TEST(AcceptCredit, TableOfBoundaries) {
    const AcceptCase cases[] = {
        {"a plain notice", TEXT, LINK, URL, true},
        {"text of 80 characters", repeat("a", 80), LINK, URL, true},
        {"text of 81 characters", repeat("a", 81), LINK, URL, false},
        {"text of 80 CJK characters (240 bytes)", repeat(CJK, 80), LINK, URL, true},
        {"text of 81 CJK characters", repeat(CJK, 81), LINK, URL, false},
        {"text of 80 characters above U+FFFF", repeat(EMOJI, 80), LINK, URL, true},
        {"empty text", "", LINK, URL, false},
        {"link of 40 characters", TEXT, repeat("b", 40), URL, true},
        {"link of 41 characters", TEXT, repeat("b", 41), URL, false},
        {"link of 40 CJK characters", TEXT, repeat(CJK, 40), URL, true},
        {"link of 41 CJK characters", TEXT, repeat(CJK, 41), URL, false},
        {"empty link", TEXT, "", URL, false},
        {"text and link with line feed and tab", "a\nb\tc", "d\te\nf", URL, true},
        {"url of 200 bytes", TEXT, LINK, "https://" + repeat("u", 192), true},
        {"url of 201 bytes", TEXT, LINK, "https://" + repeat("u", 193), false},
        {"url of 200 bytes with 2-byte characters", TEXT, LINK, "https://" + repeat(E_ACUTE, 96),
         true},
        {"url of 201 bytes with 2-byte characters", TEXT, LINK,
         "https://" + repeat(E_ACUTE, 96) + "u", false},
        {"url of 200 bytes with CJK (72 characters)", TEXT, LINK, "https://" + repeat(CJK, 64),
         true},
        {"url of 201 bytes with CJK", TEXT, LINK, "https://" + repeat(CJK, 64) + "u", false},
        {"url of 204 bytes but 57 characters", TEXT, LINK, "https://" + repeat(EMOJI, 49), false},
        {"url https:// alone", TEXT, LINK, "https://", true},
        {"empty url", TEXT, LINK, "", false},
        {"scheme http", TEXT, LINK, "http://notice.example/a", false},
        {"scheme in capitals", TEXT, LINK, "HTTPS://notice.example/a", false},
        {"scheme with one capital", TEXT, LINK, "Https://notice.example/a", false},
        {"scheme missing a slash", TEXT, LINK, "https:/notice.example/a", false},
        {"space before the scheme", TEXT, LINK, " https://notice.example/a", false},
        {"other scheme", TEXT, LINK, "javascript:alert(1)//https://", false},
        {"zero-width space is not white space", TEXT, LINK, "https://a\u200Bb", true},
        {"no host or path test", TEXT, LINK, "https://<>\"'{}", true},
    };
    for (const AcceptCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row is traced by name, so a single failing boundary is identified.
        EXPECT_EQ(accept_credit(c.text, c.link, c.url), c.accepted);
    }
}

// Each white-space character is placed right after the scheme, in the middle and at the end, so
// the check must cover the whole target, not just its ends.
TEST(AcceptCredit, EveryWhiteSpaceKindAnywhereInTheUrlRejects) {
    for (const CodePointRange& range : WHITE_SPACE) {
        for (char32_t c = range.first; c <= range.last; ++c) {
            const std::string ws = utf8(c);
            const std::string urls[] = {
                "https://" + ws,
                "https://a" + ws + "b",
                "https://a/b" + ws,
            };
            for (const std::string& url : urls) {
                // Printed in hex with the url, since many of these characters are invisible.
                SCOPED_TRACE(testing::Message()
                             << "U+" << std::hex << static_cast<unsigned>(c) << " in " << url);
                // Any one of these characters anywhere in the target must reject the whole notice.
                EXPECT_FALSE(accept_credit(TEXT, LINK, url));
            }
            // The same characters in the text and the caption are allowed.
            EXPECT_TRUE(accept_credit(TEXT + ws, ws + LINK, URL));
        }
    }
}

}  // namespace
}  // namespace credit
