// Decides whether typed text may be reported as a text event: every character must be
// printable (no control character, no DEL, no private-use character) and the text valid UTF-8.
// The decoding itself is utf8.h's.
#pragma once

#include <string_view>

#include "platform/utf8.h"

namespace platform {

// Non-empty, valid UTF-8, and every character printable.
bool is_printable_text(std::string_view text);

}  // namespace platform
