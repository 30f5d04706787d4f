// UTF-8 text, decoded in one place for every user: the typed text and the glyphs of the window,
// the notice document and the texts handed to the internet layer. Strict as RFC 3629 says
// (no overlong forms, no surrogates, nothing above U+10FFFF). Knows nothing of what the text
// means beyond which characters are printable; the notice's own rules build on it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DecodedChar {
    char32_t code_point = 0;
    std::size_t length = 0;  // bytes taken, at least 1
    bool well_formed = false;
};

// The character that starts at `pos`, which must be inside `text`. A byte that starts no
// well-formed sequence is taken alone as U+FFFD, so that a walk over any bytes makes progress.
DecodedChar decode_utf8_at(std::string_view text, std::size_t pos);

// Every scalar value of the text, or none when it is not well formed.
std::optional<std::u32string> decode_utf8(std::string_view text);

bool is_well_formed_utf8(std::string_view text);

// Characters, not bytes; a malformed byte counts as one.
std::size_t count_code_points(std::string_view text);

// NUL-terminated UTF-16 (surrogate pairs above U+FFFF), as the internet layer takes its texts.
// A malformed byte becomes U+FFFD.
std::vector<char16_t> to_wide(std::string_view text);

// Whether typed text may be reported as a text event: non-empty, valid UTF-8, and every
// character printable (no control character, no DEL, no private-use character).
bool is_printable_text(std::string_view text);

}  // namespace platform
