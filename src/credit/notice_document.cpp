/*
 * Turns a downloaded body into a notice or nothing. notice_from_body pulls the text, link and url
 * values out with json_string_field. That function finds the quoted key as plain text, skips white
 * space to a colon and an opening quote, and copies the value up to its closing quote.
 * accept_credit then runs the three values through the RULES table. No state is kept between
 * calls.
 */
#include "credit/notice_document.h"

#include <utility>

#include "platform/utf8.h"

namespace credit {

namespace {

// The text and link limits count code points; the url limit counts bytes.
constexpr std::size_t MAX_TEXT_CHARS = 80;
constexpr std::size_t MAX_LINK_CHARS = 40;
constexpr std::size_t MAX_URL_BYTES = 200;

// The scanner's pieces.

struct Escape {
    char written;
    char meant;
};

// Every other escaped character stands for itself (\" \\ \/ and also \r \b \f \u).
constexpr Escape ESCAPES[] = {{'n', '\n'}, {'t', '\t'}};

char unescape(char written) {
    for (const Escape& escape : ESCAPES) {
        if (escape.written == written) {
            return escape.meant;
        }
    }
    return written;
}

// Returns the first position that is not white space, also stopping at a malformed byte so that
// the colon or quote check after it fails.
std::size_t skip_white_space(std::string_view piece, std::size_t pos) {
    while (pos < piece.size()) {
        const platform::DecodedChar c = platform::decode_utf8_at(piece, pos);
        if (!c.well_formed || !is_white_space(c.code_point)) {
            break;
        }
        pos += c.length;
    }
    return pos;
}

// The checks, as data.

struct Candidate {
    std::string_view text;
    std::string_view link;
    std::string_view url;
};

// A malformed byte is never white space; only well-formed code points inside WHITE_SPACE count.
bool holds_white_space(std::string_view s) {
    for (std::size_t pos = 0; pos < s.size();) {
        const platform::DecodedChar c = platform::decode_utf8_at(s, pos);
        if (c.well_formed && is_white_space(c.code_point)) {
            return true;
        }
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

std::optional<std::string> json_string_field(std::string_view body, std::string_view key) {
    std::string pattern;
    pattern.reserve(key.size() + 2);
    pattern.append(1, '"').append(key).append(1, '"');

    const std::size_t found = body.find(pattern);
    if (found == std::string_view::npos) {
        return std::nullopt;
    }
    // The value must close before the quoted key occurs again; what follows is never seen.
    const std::size_t start = found + pattern.size();
    // For {"text":"a","text":"b"} the piece ends where the second "text" starts, so the result is
    // a.
    const std::size_t next = body.find(pattern, start);
    const std::string_view piece =
        body.substr(start, next == std::string_view::npos ? std::string_view::npos : next - start);

    std::size_t pos = skip_white_space(piece, 0);
    if (pos >= piece.size() || piece[pos] != ':') {
        return std::nullopt;
    }
    pos = skip_white_space(piece, pos + 1);
    if (pos >= piece.size() || piece[pos] != '"') {
        return std::nullopt;
    }
    ++pos;

    // Byte by byte is enough: the quote and the backslash are ASCII and never part of a
    // multi-byte character, and an escaped multi-byte character is copied whole either way.
    std::string value;
    while (pos < piece.size()) {
        const char c = piece[pos++];
        if (c == '"') {
            return value;
        }
        if (c == '\\') {
            // A backslash as the piece's last byte leaves no escaped character, so the value is
            // unfinished.
            if (pos >= piece.size()) {
                return std::nullopt;
            }
            value += unescape(piece[pos++]);
        } else {
            value += c;
        }
    }
    // The piece ran out before a closing quote.
    return std::nullopt;
}

bool accept_credit(std::string_view text, std::string_view link, std::string_view url) {
    const Candidate candidate{text, link, url};
    for (const Rule rule : RULES) {
        if (!rule(candidate)) {
            return false;
        }
    }
    return true;
}

std::optional<CreditInfo> notice_from_body(std::string_view body) {
    // Each key is searched from the top of the body, so the order of the fields in the document
    // does not matter.
    std::optional<std::string> text = json_string_field(body, "text");
    if (!text) {
        return std::nullopt;
    }
    std::optional<std::string> link = json_string_field(body, "link");
    if (!link) {
        return std::nullopt;
    }
    std::optional<std::string> url = json_string_field(body, "url");
    if (!url) {
        return std::nullopt;
    }
    if (!accept_credit(*text, *link, *url)) {
        return std::nullopt;
    }
    return CreditInfo{std::move(*text), std::move(*link), std::move(*url)};
}

}  // namespace credit
