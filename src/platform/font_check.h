// Whether a font file's bytes can be drawn from. The bytes may be anything (a file cut short
// by a failed update, zeroed by a disk error, made to harm): FreeType opens the face, checking
// its tables against the bytes there are, and every glyph the rasterizer will be asked for is
// loaded first the way the rasterizer loads it. ImGui's FreeType builder trusts what FreeType
// hands it (a glyph larger than its buffers overruns them; a first font that draws none of a
// size's characters leaves that size half made), so only fonts that pass are given to it.
// Nothing is kept.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// Characters the rasterizer will draw at a size (pixels, display scale included).
struct GlyphRequest {
    float pixels = 0.0F;
    std::u32string_view chars;
};

// True when face `index` of the bytes opens as a scalable font with a Unicode character map,
// has a glyph for every character of `required`, and every glyph it has for the characters
// requested loads as an outline at its size, within a box the rasterizer can take.
bool is_usable_font(std::span<const std::uint8_t> bytes, int index, std::u32string_view required,
                    std::span<const GlyphRequest> requests);

}  // namespace platform
