// The checks of a downloaded notice at their boundaries: characters for the text and the
// caption (CJK and characters above U+FFFF count one each), bytes for the link target, the
// exact scheme, and white space of every kind anywhere in the target.
#include "credit/accept_credit.h"

#include <gtest/gtest.h>

#include <string>

#include "credit/white_space.h"
#include "utf8_encode.h"

namespace credit {
namespace {

// Concatenates unit the given number of times, to build strings exactly at each limit and one past
// it.
std::string repeat(const std::string& unit, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) {
        out += unit;
    }
    return out;
}

using test::utf8;

// One character of three bytes, so a repeat of 80 is 80 characters but 240 bytes.
const std::string CJK = "\xE5\xAD\x97";        // U+5B57, 3 bytes
// Above U+FFFF: four bytes, but still counted as one character.
const std::string EMOJI = "\xF0\x9F\x98\x80";  // U+1F600, 4 bytes
const std::string E_ACUTE = "\xC3\xA9";        // U+00E9, 2 bytes
const std::string TEXT = "Notice";
const std::string LINK = "more";
const std::string URL = "https://notice.example/a";

// One row holds the three notice fields passed to accept_credit and whether it must accept them.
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
        // Names the row in any failure message, since one test runs every row.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(accept_credit(c.text, c.link, c.url), c.accepted);
    }
}

TEST(AcceptCredit, EveryWhiteSpaceKindAnywhereInTheUrlRejects) {
    for (const CodePointRange& range : WHITE_SPACE) {
        // Every code point in each range, both ends included.
        for (char32_t c = range.first; c <= range.last; ++c) {
            const std::string ws = utf8(c);
            // White space right after the scheme, inside the host, and at the end of the path.
            const std::string urls[] = {
                "https://" + ws,
                "https://a" + ws + "b",
                "https://a/b" + ws,
            };
            for (const std::string& url : urls) {
                // Shows the code point in hex, since most of these characters are invisible in the
                // url.
                SCOPED_TRACE(testing::Message()
                             << "U+" << std::hex << static_cast<unsigned>(c) << " in " << url);
                EXPECT_FALSE(accept_credit(TEXT, LINK, url));
            }
            // The same characters in the text and the caption are allowed.
            EXPECT_TRUE(accept_credit(TEXT + ws, ws + LINK, URL));
        }
    }
}

}  // namespace
}  // namespace credit
