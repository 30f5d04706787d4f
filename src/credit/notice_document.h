// The notice document: from a downloaded body to a notice, or nothing. The three fields are
// taken out by a scanner that reads the text, not the JSON structure (the first occurrence of
// the quoted key wins wherever it stands; only the escapes \n and \t mean something other than
// the escaped character itself); the notice is kept only when it passes every check on sizes
// and on its link. No network here: the download is download_notice.h's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "credit/credit_info.h"

namespace credit {

// The Unicode White_Space property, the one meaning of "white space" in the notice: the scanner
// skips it around the colon and a link target may not hold it anywhere.
struct CodePointRange {
    char32_t first;
    char32_t last;
};

inline constexpr CodePointRange WHITE_SPACE[] = {
    {0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0}, {0x1680, 0x1680},
    {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

constexpr bool is_white_space(char32_t c) {
    for (const CodePointRange& range : WHITE_SPACE) {
        if (c >= range.first && c <= range.last) {
            return true;
        }
    }
    return false;
}

// Nothing when the quoted key is missing, no colon or opening quote follows it, or the value
// does not close before the key occurs again (or the body ends).
std::optional<std::string> json_string_field(std::string_view body, std::string_view key);

// The checks a notice must pass before it may replace the built-in one: text and caption sizes
// in characters, and a link target that is short, https and free of white space.
bool accept_credit(std::string_view text, std::string_view link, std::string_view url);

// The three fields, each searched from the top of the body, and the checks.
std::optional<CreditInfo> notice_from_body(std::string_view body);

}  // namespace credit
