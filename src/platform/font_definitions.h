// Which font files the window's two font families draw from, front to back: the first font
// that has a glyph for a character draws it. Plain data; the shell bakes it (font_atlas.h).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class FontFamily { Proportional, Monospace };

inline constexpr std::array<FontFamily, 2> FONT_FAMILIES = {FontFamily::Proportional,
                                                            FontFamily::Monospace};

// A font file's bytes, shared by every size baked from them (never copied), and the face to use
// in a collection file. No bytes stands for the toolkit's built-in font.
struct FontData {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    int index = 0;
};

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
