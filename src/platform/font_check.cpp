#include "platform/font_check.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <limits>

namespace platform {

namespace {

struct Library {
    FT_Library library = nullptr;
    ~Library() {
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

struct Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
    }
};

// Glyphs are loaded hinted, as the rasterizer loads them: hinting runs the font's own programs,
// which a damaged font may fail where a plain outline would load. Any size does.
constexpr FT_UInt PROBE_PIXELS = 13;
// FreeType reads the bits above these as a variation instance.
constexpr int MAX_FACE_INDEX = 0xFFFF;

}  // namespace

bool is_usable_font(std::span<const std::uint8_t> bytes, int index, std::u32string_view needed) {
    if (bytes.empty() ||
        bytes.size() > static_cast<std::size_t>(std::numeric_limits<FT_Long>::max()) || index < 0 ||
        index > MAX_FACE_INDEX) {
        return false;
    }
    // Declared first so that it goes last: the face belongs to it.
    Library library;
    Face face;
    if (FT_Init_FreeType(&library.library) != 0 ||
        FT_New_Memory_Face(library.library, bytes.data(), static_cast<FT_Long>(bytes.size()), index,
                           &face.face) != 0 ||
        !FT_IS_SCALABLE(face.face) || FT_Select_Charmap(face.face, FT_ENCODING_UNICODE) != 0 ||
        FT_Set_Pixel_Sizes(face.face, 0, PROBE_PIXELS) != 0) {
        return false;
    }
    for (const char32_t ch : needed) {
        const FT_UInt glyph = FT_Get_Char_Index(face.face, ch);
        if (glyph != 0 && FT_Load_Glyph(face.face, glyph, FT_LOAD_NO_BITMAP) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
