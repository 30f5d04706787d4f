/*
 * Converts UTF-8 to NUL-terminated UTF-16 by decoding one code point at a time and splitting those
 * above U+FFFF into surrogate pairs.
 */
#include "credit/to_wide.h"

#include "credit/utf8.h"

namespace credit {

std::vector<char16_t> to_wide(std::string_view text) {
    std::vector<char16_t> wide;
    wide.reserve(text.size() + 1);
    for (std::size_t pos = 0; pos < text.size();) {
        const DecodedChar c = decode_utf8(text, pos);
        pos += c.length;
        if (c.code_point < 0x10000) {
            wide.push_back(static_cast<char16_t>(c.code_point));
        } else {
            // U+1F600: the offset 0xF600 gives the high unit 0xD83D and the low unit 0xDE00.
            const char32_t offset = c.code_point - 0x10000;
            wide.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            wide.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
    wide.push_back(u'\0');
    return wide;
}

}  // namespace credit
