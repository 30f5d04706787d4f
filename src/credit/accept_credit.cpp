/*
 * accept_credit packs the three fields into a Candidate and runs it through RULES in order,
 * stopping at the first failure. Text and caption are measured in code points, the URL in bytes.
 */
#include "credit/accept_credit.h"

#include "credit/notice_limits.h"
#include "credit/white_space.h"
#include "platform/utf8.h"

namespace credit {

namespace {

struct Candidate {
    std::string_view text;
    std::string_view link;
    std::string_view url;
};

bool holds_white_space(std::string_view s) {
    for (std::size_t pos = 0; pos < s.size();) {
        const platform::DecodedChar c = platform::decode_utf8_at(s, pos);
        if (c.well_formed && is_white_space(c.code_point)) {
            return true;
        }
        // A malformed sequence is stepped over by the length the decoder reports; only a
        // well-formed white-space code point counts.
        pos += c.length;
    }
    return false;
}

using Rule = bool (*)(const Candidate&);

// Applied in this order; the first that fails rejects the notice.
constexpr Rule RULES[] = {
    [](const Candidate& c) { return !c.text.empty(); },
    [](const Candidate& c) { return platform::count_code_points(c.text) <= MAX_TEXT_CHARS; },
    [](const Candidate& c) { return !c.link.empty(); },
    [](const Candidate& c) { return platform::count_code_points(c.link) <= MAX_LINK_CHARS; },
    [](const Candidate& c) { return c.url.size() <= MAX_URL_BYTES; },
    [](const Candidate& c) { return c.url.starts_with("https://"); },
    [](const Candidate& c) { return !holds_white_space(c.url); },
};

}  // namespace

bool accept_credit(std::string_view text, std::string_view link, std::string_view url) {
    const Candidate candidate{text, link, url};
    // An empty text or caption fails before any length check; an empty URL fails the https prefix
    // rule.
    for (const Rule rule : RULES) {
        if (!rule(candidate)) {
            return false;
        }
    }
    return true;
}

}  // namespace credit
