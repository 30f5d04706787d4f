/*
 * Decodes UTF-8 one sequence at a time in decode_utf8_at, and every other function here walks the
 * text with it. decode_utf8 and is_well_formed_utf8 stop at the first malformed sequence.
 * count_code_points and to_wide step over a malformed byte as one U+FFFD. is_printable_text
 * decodes the whole text first, then checks each character against a fixed table of unprintable
 * ranges.
 */
#include "platform/utf8.h"

#include <array>

namespace platform {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool is_continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The shape of a sequence by its lead byte, and the smallest code point it may carry (anything
// smaller is an overlong form).
struct LeadForm {
    unsigned char mask;
    unsigned char value;
    std::size_t length;
    char32_t smallest;
};

// Tried in order, and the first whose mask matches wins. A continuation byte (0x80 to 0xBF) or a
// byte from 0xF8 up matches none and is malformed. The complement of the mask keeps the lead's
// payload bits: 0xE2 against 0xF0 leaves 2.
constexpr LeadForm LEAD_FORMS[] = {
    {0x80, 0x00, 1, 0x0},
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
};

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

DecodedChar decode_utf8_at(std::string_view text, std::size_t pos) {
    const DecodedChar malformed{REPLACEMENT, 1, false};
    const auto lead = static_cast<unsigned char>(text[pos]);
    for (const LeadForm& form : LEAD_FORMS) {
        if ((lead & form.mask) != form.value) {
            continue;
        }
        // A sequence cut off by the end of the text is malformed, and only its lead byte is
        // consumed.
        if (text.size() - pos < form.length) {
            return malformed;
        }
        char32_t code_point = lead & static_cast<unsigned char>(~form.mask);
        for (std::size_t i = 1; i < form.length; ++i) {
            const auto byte = static_cast<unsigned char>(text[pos + i]);
            if (!is_continuation(byte)) {
                return malformed;
            }
            // Six payload bits per continuation byte: E2 82 AC gives 2, then 0x82, then 0x20AC.
            code_point = (code_point << 6) | (byte & 0x3F);
        }
        const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
        // Overlong forms fail here: C0 80 decodes to 0, below the two-byte minimum of 0x80.
        if (code_point < form.smallest || surrogate || code_point > 0x10FFFF) {
            return malformed;
        }
        return {code_point, form.length, true};
    }
    return malformed;
}

std::optional<std::u32string> decode_utf8(std::string_view text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const DecodedChar c = decode_utf8_at(text, pos);
        if (!c.well_formed) {
            return std::nullopt;
        }
        out.push_back(c.code_point);
        pos += c.length;
    }
    return out;
}

bool is_well_formed_utf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const DecodedChar c = decode_utf8_at(text, pos);
        if (!c.well_formed) {
            return false;
        }
        pos += c.length;
    }
    return true;
}

std::size_t count_code_points(std::string_view text) {
    std::size_t count = 0;
    // A malformed byte decodes with length 1, so the loop always advances and counts it as one
    // character.
    for (std::size_t pos = 0; pos < text.size(); pos += decode_utf8_at(text, pos).length) {
        ++count;
    }
    return count;
}

std::vector<char16_t> to_wide(std::string_view text) {
    std::vector<char16_t> wide;
    // Each input byte yields at most one UTF-16 unit (four bytes give two), so the byte count plus
    // the terminator is always enough.
    wide.reserve(text.size() + 1);
    for (std::size_t pos = 0; pos < text.size();) {
        const DecodedChar c = decode_utf8_at(text, pos);
        pos += c.length;
        if (c.code_point < 0x10000) {
            wide.push_back(static_cast<char16_t>(c.code_point));
        } else {
            // Above U+FFFF the offset is split into ten high and ten low bits: U+1F600 has offset
            // 0xF600 and becomes D83D DE00.
            const char32_t offset = c.code_point - 0x10000;
            wide.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            wide.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
    wide.push_back(u'\0');
    return wide;
}

bool is_printable_text(std::string_view text) {
    const auto chars = decode_utf8(text);
    // Malformed or empty text is never reported as typed text.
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
