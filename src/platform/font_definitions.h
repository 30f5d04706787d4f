// Which font files the window's two font families draw from, front to back: the first font
// that has a glyph for a character draws it. Plain data; the shell bakes it (font_atlas.h).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class FontFamily { Proportional, Monospace };

inline constexpr std::array<FontFamily, 2> FONT_FAMILIES = {FontFamily::Proportional,
                                                            FontFamily::Monospace};

// A font file's bytes, shared by every size baked from them (never copied), and the face to use
// in a collection file. The bytes lie in memory that `owner` keeps (a mapped file); no owner
// stands for the toolkit's built-in font.
struct FontData {
    std::shared_ptr<const void> owner;
    std::span<const std::uint8_t> bytes;
    int index = 0;
};

// Font data over the whole of a shared buffer (a mapped file, a vector of bytes).
template <typename Buffer>
FontData share_font_bytes(std::shared_ptr<const Buffer> buffer, int index) {
    const std::span<const std::uint8_t> bytes(buffer->data(), buffer->size());
    return FontData{std::move(buffer), bytes, index};
}

struct FontDefinitions {
    std::map<std::string, FontData> font_data;
    std::map<FontFamily, std::vector<std::string>> families;
};

inline constexpr std::string_view BUILTIN_FONT_NAME = "builtin";

// The toolkit's own: its built-in font alone in both families.
FontDefinitions default_font_definitions();

// Registers a font under a name and puts it at the front of every family.
void add_font_in_front(FontDefinitions& definitions, const std::string& name, FontData data);

}  // namespace platform
