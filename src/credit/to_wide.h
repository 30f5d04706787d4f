// UTF-8 to NUL-terminated UTF-16, for the texts handed to the Windows internet calls.
// A malformed byte becomes U+FFFD; the notice's own constants are always well formed.
#pragma once

#include <string_view>
#include <vector>

namespace credit {

// The UTF-16 units of `text` (surrogate pairs above U+FFFF), then one 0 unit.
std::vector<char16_t> to_wide(std::string_view text);

}  // namespace credit
