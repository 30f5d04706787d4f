#include "credit/json_string_field.h"

#include "credit/white_space.h"
#include "platform/utf8.h"

namespace credit {

namespace {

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
            if (pos >= piece.size()) {
                return std::nullopt;
            }
            value += unescape(piece[pos++]);
        } else {
            value += c;
        }
    }
    return std::nullopt;
}

}  // namespace credit
