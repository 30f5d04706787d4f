// Decides whether typed text may be reported as a text event: every character must be
// printable (no control character, no DEL, no private-use character) and the text valid UTF-8.
// Also decodes UTF-8 into Unicode scalar values for the hooks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The scalar values of the text, or none when it is not valid UTF-8 (overlong forms,
// surrogates and values above U+10FFFF are refused).
std::optional<std::u32string> decode_utf8(std::string_view text);

bool is_printable_char(char32_t ch);

// Non-empty, valid UTF-8, and every character printable.
bool is_printable_text(std::string_view text);

}  // namespace platform
