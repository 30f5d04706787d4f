#include "platform/font_check.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstddef>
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

// FreeType reads the bits above these as a variation instance.
constexpr int MAX_FACE_INDEX = 0xFFFF;
// The largest glyph edge in pixels: a real glyph stays within a few times its font size, and
// the builder rasterizes each glyph into 256 KiB buffers (4 bytes a pixel) and packs it into a
// texture at least 512 pixels wide.
constexpr float GLYPH_EDGE_PER_PIXEL = 4.0F;
constexpr float GLYPH_EDGE_SLACK = 16.0F;
constexpr FT_Pos MAX_GLYPH_EDGE = 250;

// The size as the builder sets it (whole pixels, the real height of the font's box).
bool request_size(FT_Face face, float pixels) {
    FT_Size_RequestRec request{};
    request.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
    request.height = static_cast<FT_Long>(static_cast<std::uint32_t>(pixels)) * 64;
    return pixels >= 1.0F && FT_Request_Size(face, &request) == 0;
}

// Loaded as the builder loads it (hinted, outlines only), an outline whose pixel box fits.
bool glyph_fits(FT_Face face, FT_UInt glyph, float pixels) {
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return false;
    }
    FT_BBox box;
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    const auto limit = std::min(
        MAX_GLYPH_EDGE, static_cast<FT_Pos>(pixels * GLYPH_EDGE_PER_PIXEL + GLYPH_EDGE_SLACK));
    // In 26.6 fixed point, rounded outwards to whole pixels as the rasterizer does.
    const auto edge = [](FT_Pos low, FT_Pos high) { return ((high + 63) >> 6) - (low >> 6); };
    return edge(box.xMin, box.xMax) <= limit && edge(box.yMin, box.yMax) <= limit;
}

}  // namespace

bool is_usable_font(std::span<const std::uint8_t> bytes, int index, std::u32string_view required,
                    std::span<const GlyphRequest> requests) {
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
        !FT_IS_SCALABLE(face.face) || FT_Select_Charmap(face.face, FT_ENCODING_UNICODE) != 0) {
        return false;
    }
    for (const char32_t ch : required) {
        if (FT_Get_Char_Index(face.face, ch) == 0) {
            return false;
        }
    }
    for (const GlyphRequest& request : requests) {
        if (!request_size(face.face, request.pixels)) {
            return false;
        }
        for (const char32_t ch : request.chars) {
            const FT_UInt glyph = FT_Get_Char_Index(face.face, ch);
            if (glyph != 0 && !glyph_fits(face.face, glyph, request.pixels)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace platform
