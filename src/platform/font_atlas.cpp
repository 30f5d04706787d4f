#include "platform/font_atlas.h"

#include <imgui.h>
#include <stb_truetype.h>

#include <climits>

namespace platform {

namespace {

const ImWchar* build_glyph_ranges(const std::set<char32_t>& chars, std::vector<ImWchar>& storage) {
    ImFontGlyphRangesBuilder builder;
    static constexpr ImWchar PRINTABLE_ASCII[] = {0x0020, 0x007E, 0};
    builder.AddRanges(PRINTABLE_ASCII);
    builder.AddChar(0x2026);  // the ellipsis the toolkit elides with
    for (char32_t ch : chars) {
        if (ch <= IM_UNICODE_CODEPOINT_MAX) {
            builder.AddChar(static_cast<ImWchar>(ch));
        }
    }
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);
    storage.assign(ranges.begin(), ranges.end());
    return storage.data();
}

ImFont* add_font(ImFontAtlas& atlas, const FontData& data, float pixels, bool merge,
                 const ImWchar* ranges) {
    ImFontConfig config;
    // One sample per pixel: three across (the toolkit's default) triples the rasterizing and
    // the texture for a blur that text at whole-pixel positions does not need.
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    config.SizePixels = pixels;
    config.MergeMode = merge;
    config.GlyphRanges = ranges;
    if (!data.bytes) {
        return atlas.AddFontDefault(&config);
    }
    // The bytes are shared by every size and stay owned by the definitions. Dear ImGui copies
    // font data it is told it does not own (a CJK font is megabytes, once per size), so it is
    // told it owns them while the font is added, and told otherwise right after, so that it
    // never frees them either.
    config.FontDataOwnedByAtlas = true;
    config.FontNo = data.index;
    void* bytes = const_cast<std::uint8_t*>(data.bytes->data());
    ImFont* font = atlas.AddFontFromMemoryTTF(bytes, static_cast<int>(data.bytes->size()), pixels,
                                              &config, ranges);
    atlas.ConfigData.back().FontDataOwnedByAtlas = false;
    return font;
}

ImFont* add_family(ImFontAtlas& atlas, const FontDefinitions& definitions, FontSize size,
                   const ImWchar* ranges, float scale) {
    size.pixels *= scale;
    ImFont* font = nullptr;
    const auto family = definitions.families.find(size.family);
    if (family != definitions.families.end()) {
        for (const std::string& name : family->second) {
            const auto data = definitions.font_data.find(name);
            if (data == definitions.font_data.end() || !is_usable_font(data->second)) {
                continue;
            }
            ImFont* added = add_font(atlas, data->second, size.pixels, font != nullptr, ranges);
            font = font ? font : added;
        }
    }
    // A family with no usable font still draws, with the built-in one.
    return font ? font : add_font(atlas, FontData{}, size.pixels, false, ranges);
}

}  // namespace

bool is_usable_font(const FontData& data) {
    if (!data.bytes) {
        return true;
    }
    if (data.bytes->empty() || data.bytes->size() > static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    const unsigned char* bytes = data.bytes->data();
    const int offset = stbtt_GetFontOffsetForIndex(bytes, data.index);
    if (offset < 0 || static_cast<std::size_t>(offset) >= data.bytes->size()) {
        return false;
    }
    stbtt_fontinfo info;
    return stbtt_InitFont(&info, bytes, offset) != 0;
}

BakedFonts bake_fonts(const FontPlan& plan, ImFontAtlas& atlas, GlyphRanges& glyph_ranges,
                      float scale) {
    atlas.Clear();
    // The texture as tall as its content rather than the next power of two: OpenGL 3 takes any
    // height, and the rest would be empty texture memory for the whole run.
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    glyph_ranges.clear();
    BakedFonts baked;
    const auto bake = [&](FontSize size) {
        const ImWchar* ranges = build_glyph_ranges(plan.chars(size), glyph_ranges[size]);
        baked[size] = add_family(atlas, plan.definitions(), size, ranges, scale);
    };
    // The body size goes first: the toolkit's widgets use the atlas's first font.
    bake(BODY_FONT);
    for (const FontSize& size : plan.sizes()) {
        if (!baked.contains(size)) {
            bake(size);
        }
    }
    atlas.Build();
    return baked;
}

}  // namespace platform
