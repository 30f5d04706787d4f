#include "platform/font_atlas.h"

#include <imgui.h>
#include <imgui_freetype.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "platform/font_check.h"

namespace platform {

namespace {

constexpr ImWchar FIRST_PRINTABLE_ASCII = 0x0020;
constexpr ImWchar LAST_PRINTABLE_ASCII = 0x007E;
constexpr ImWchar ELLIPSIS = 0x2026;  // what the toolkit elides with

// The characters baked at a size: printable ASCII, the ellipsis and the plan's own.
std::u32string baked_chars(const std::set<char32_t>& chars) {
    std::u32string baked;
    for (char32_t ch = FIRST_PRINTABLE_ASCII; ch <= LAST_PRINTABLE_ASCII; ++ch) {
        baked.push_back(ch);
    }
    baked.push_back(ELLIPSIS);
    for (char32_t ch : chars) {
        if (ch <= IM_UNICODE_CODEPOINT_MAX) {
            baked.push_back(ch);
        }
    }
    return baked;
}

const ImWchar* build_glyph_ranges(std::u32string_view chars, std::vector<ImWchar>& storage) {
    ImFontGlyphRangesBuilder builder;
    for (char32_t ch : chars) {
        builder.AddChar(static_cast<ImWchar>(ch));
    }
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);
    storage.assign(ranges.begin(), ranges.end());
    return storage.data();
}

ImFontConfig font_config(float pixels, bool merge, const ImWchar* ranges) {
    ImFontConfig config;
    config.PixelSnapH = true;
    config.SizePixels = pixels;
    config.MergeMode = merge;
    config.GlyphRanges = ranges;
    return config;
}

ImFont* add_front_font(ImFontAtlas& atlas, const FontData& data, float pixels,
                       const ImWchar* ranges) {
    ImFontConfig config = font_config(pixels, false, ranges);
    // The bytes are shared by every size and stay the owner's (a mapped file: read-only memory
    // the toolkit must neither copy nor free). Dear ImGui 1.86 reads the ownership flag in two
    // places only: adding a font copies the bytes when it does not own them, and clearing the
    // atlas frees them when it does. So the font is added as owned (no copy) and marked as not
    // owned right after (no free); the rasterizer only ever reads the bytes.
    config.FontDataOwnedByAtlas = true;
    config.FontNo = data.index;
    config.FontData = const_cast<std::uint8_t*>(data.bytes.data());
    config.FontDataSize = static_cast<int>(data.bytes.size());
    ImFont* font = atlas.AddFont(&config);
    atlas.ConfigData.back().FontDataOwnedByAtlas = false;
    return font;
}

// Whether the front font can be drawn from, decided once per bake over every size and
// character baked. It must draw printable ASCII (every size bakes it).
bool front_font_usable(const FontData& front, const std::map<FontSize, std::u32string>& chars,
                       float scale) {
    if (front.bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    std::u32string ascii;
    for (char32_t ch = FIRST_PRINTABLE_ASCII; ch <= LAST_PRINTABLE_ASCII; ++ch) {
        ascii.push_back(ch);
    }
    std::vector<GlyphRequest> requests;
    for (const auto& [size, size_chars] : chars) {
        requests.push_back({size.pixels * scale, size_chars});
    }
    return is_usable_font(front.bytes, front.index, ascii, requests);
}

// One size: the front font, if usable, with the built-in font filling the glyphs it lacks;
// else the built-in font alone.
ImFont* add_size(ImFontAtlas& atlas, const FontData* front, float pixels, const ImWchar* ranges) {
    ImFont* font = front ? add_front_font(atlas, *front, pixels, ranges) : nullptr;
    ImFontConfig config = font_config(pixels, font != nullptr, ranges);
    ImFont* builtin = atlas.AddFontDefault(&config);
    return font ? font : builtin;
}

// `front` is the plan's front font, or none for the built-in font alone.
BakedFonts bake_with(const FontPlan& plan, const FontData* front, ImFontAtlas& atlas,
                     GlyphRanges& glyph_ranges, float scale) {
    atlas.Clear();
    glyph_ranges.clear();
    std::map<FontSize, std::u32string> chars;
    for (const FontSize& size : plan.sizes()) {
        chars[size] = baked_chars(plan.chars(size));
    }
    chars.try_emplace(BODY_FONT, baked_chars({}));
    if (front && !front_font_usable(*front, chars, scale)) {
        front = nullptr;
    }

    BakedFonts baked;
    const auto bake = [&](FontSize size) {
        const ImWchar* ranges = build_glyph_ranges(chars.at(size), glyph_ranges[size]);
        baked[size] = add_size(atlas, front, size.pixels * scale, ranges);
    };
    // The body size goes first: the toolkit's widgets use the atlas's first font.
    bake(BODY_FONT);
    for (const FontSize& size : plan.sizes()) {
        if (!baked.contains(size)) {
            bake(size);
        }
    }
    if (!atlas.Build()) {
        return {};
    }
    return baked;
}

}  // namespace

BakedFonts bake_fonts(const FontPlan& plan, ImFontAtlas& atlas, GlyphRanges& glyph_ranges,
                      float scale) {
    // FreeType rasterizes: it checks what it reads, where stb_truetype trusts every offset in
    // the file. Its hinting also keeps small text crisp.
    atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    // The texture as tall as its content rather than the next power of two: OpenGL 3 takes any
    // height, and the rest would be empty texture memory for the whole run.
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    const std::optional<FontData>& front = plan.front_font();
    BakedFonts baked = bake_with(plan, front ? &*front : nullptr, atlas, glyph_ranges, scale);
    if (baked.empty()) {
        // Only the rasterizer failing to start (out of memory) leaves the atlas unbuilt: the
        // built-in font alone then, which needs no font file.
        baked = bake_with(plan, nullptr, atlas, glyph_ranges, scale);
    }
    // The atlas holds every glyph now; the file is read again only at the next bake.
    if (front && front->release_pages) {
        front->release_pages();
    }
    return baked;
}

}  // namespace platform
