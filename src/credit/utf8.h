// UTF-8 helpers for the notice: a strict well-formedness check (RFC 3629) and a decoder that
// walks a text one code point at a time. A byte that starts no well-formed sequence is taken as
// one character of its own (U+FFFD), so every walk makes progress on any input.
#pragma once

#include <cstddef>
#include <string_view>

namespace credit {

struct DecodedChar {
    char32_t code_point = 0;
    std::size_t length = 0;  // bytes taken, at least 1
    bool well_formed = false;
};

// Decodes the character that starts at `pos` (which must be inside `text`).
DecodedChar decode_utf8(std::string_view text, std::size_t pos);

bool is_well_formed_utf8(std::string_view text);

// Characters are code points; a malformed byte counts as one.
std::size_t count_code_points(std::string_view text);

}  // namespace credit
