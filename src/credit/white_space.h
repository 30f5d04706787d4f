// The Unicode White_Space property, the one meaning of "white space" in the notice: the scanner
// skips it around the colon and a link target may not hold it anywhere.
#pragma once

namespace credit {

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

}  // namespace credit
