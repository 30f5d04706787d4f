// Bakes a font plan into the toolkit's font atlas: for every size asked for, one font made of
// the plan's front font with the built-in font behind it (filling only the glyphs the front
// one lacks), holding printable ASCII and the characters the plan gives for that size. FreeType
// rasterizes, and only fonts that pass its check (font_check.h) are baked. Does not upload the
// texture.
#pragma once

#include <imgui.h>

#include <map>
#include <vector>

#include "platform/font_plan.h"

namespace platform {

using BakedFonts = std::map<FontSize, ImFont*>;
// The character ranges of each size, in the toolkit's form.
using GlyphRanges = std::map<FontSize, std::vector<ImWchar>>;

// Clears the atlas and bakes the plan into it, every size times `scale` (the display's pixels
// per logical pixel). The atlas points into `glyph_ranges`, which must stay alive as long as
// the atlas does. A front font that fails the check (font_check.h) for the sizes and characters
// baked is left out rather than taking the program down: the built-in font draws alone.
BakedFonts bake_fonts(const FontPlan& plan, ImFontAtlas& atlas, GlyphRanges& glyph_ranges,
                      float scale = 1.0F);

}  // namespace platform
