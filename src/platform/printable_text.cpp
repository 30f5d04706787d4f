#include "platform/printable_text.h"

#include <array>

namespace platform {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Characters that draw nothing by themselves or are meant for private keyboard mappings.
constexpr std::array<Range, 5> UNPRINTABLE = {{
    {0x0000, 0x001F},      // C0 controls, among them backspace, tab and the line breaks
    {0x007F, 0x007F},      // DEL
    {0xE000, 0xF8FF},      // private use area
    {0xF0000, 0xFFFFD},    // supplementary private use area A
    {0x100000, 0x10FFFD},  // supplementary private use area B
}};

bool is_printable_char(char32_t ch) {
    for (const Range& range : UNPRINTABLE) {
        if (ch >= range.first && ch <= range.last) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool is_printable_text(std::string_view text) {
    const auto chars = decode_utf8(text);
    if (!chars || chars->empty()) {
        return false;
    }
    for (char32_t ch : *chars) {
        if (!is_printable_char(ch)) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
