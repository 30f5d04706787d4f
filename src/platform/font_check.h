// Whether a font file's bytes can be drawn from. The bytes may be anything (a file cut short
// by a failed update, zeroed by a disk error, made to harm): FreeType opens the face, checking
// its tables against the bytes there are, and loads the glyphs asked for. The toolkit's
// rasterizer (FreeType too) draws only from fonts that pass. Nothing is kept.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// True when face `index` of the bytes opens as a scalable font with a Unicode character map,
// and every character of `needed` that the face has a glyph for loads.
bool is_usable_font(std::span<const std::uint8_t> bytes, int index, std::u32string_view needed);

}  // namespace platform
