// Takes one string value out of the notice document by its key. It reads the text, not the
// JSON structure: the first occurrence of the quoted key wins wherever it stands, and only the
// escapes \n and \t mean something other than the escaped character itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace credit {

// Nothing when the quoted key is missing, no colon or opening quote follows it, or the value
// does not close before the key occurs again (or the body ends).
std::optional<std::string> json_string_field(std::string_view body, std::string_view key);

}  // namespace credit
