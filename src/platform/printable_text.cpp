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

}  // namespace

std::optional<std::u32string> decode_utf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t value = 0;
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
        } else {
            return std::nullopt;
        }
        if (i + length > text.size()) {
            return std::nullopt;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            value = (value << 6) | (next & 0x3F);
        }
        constexpr std::array<char32_t, 5> SMALLEST_FOR_LENGTH = {0, 0, 0x80, 0x800, 0x10000};
        if (value < SMALLEST_FOR_LENGTH[length] || value > 0x10FFFF ||
            (value >= 0xD800 && value <= 0xDFFF)) {
            return std::nullopt;
        }
        out.push_back(value);
        i += length;
    }
    return out;
}

bool is_printable_char(char32_t ch) {
    for (const Range& range : UNPRINTABLE) {
        if (ch >= range.first && ch <= range.last) {
            return false;
        }
    }
    return true;
}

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
