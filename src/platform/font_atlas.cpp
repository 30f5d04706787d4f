#include "platform/font_atlas.h"

#include <imgui.h>
#include <imgui_freetype.h>

#include <climits>
#include <string>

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

ImFont* add_font(ImFontAtlas& atlas, const FontData& data, float pixels, bool merge,
                 const ImWchar* ranges) {
    ImFontConfig config;
    config.PixelSnapH = true;
    config.SizePixels = pixels;
    config.MergeMode = merge;
    config.GlyphRanges = ranges;
    if (!data.owner) {
        return atlas.AddFontDefault(&config);
    }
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

// Whether each named font can be drawn from, decided once per bake over every size and
// character baked. The front font of a size must draw printable ASCII (every size bakes it).
using Usable = std::map<std::string, bool>;

Usable check_fonts(const FontDefinitions& definitions,
                   const std::map<FontSize, std::u32string>& chars, float scale) {
    std::u32string ascii;
    for (char32_t ch = FIRST_PRINTABLE_ASCII; ch <= LAST_PRINTABLE_ASCII; ++ch) {
        ascii.push_back(ch);
    }
    std::vector<GlyphRequest> requests;
    for (const auto& [size, size_chars] : chars) {
        requests.push_back({size.pixels * scale, size_chars});
    }
    Usable usable;
    for (const auto& [name, data] : definitions.font_data) {
        usable[name] = !data.owner || (data.bytes.size() <= static_cast<std::size_t>(INT_MAX) &&
                                       is_usable_font(data.bytes, data.index, ascii, requests));
    }
    return usable;
}

ImFont* add_family(ImFontAtlas& atlas, const FontDefinitions& definitions, const Usable& usable,
                   FontSize size, const ImWchar* ranges, float scale) {
    size.pixels *= scale;
    ImFont* font = nullptr;
    const auto family = definitions.families.find(size.family);
    if (family != definitions.families.end()) {
        for (const std::string& name : family->second) {
            const auto data = definitions.font_data.find(name);
            if (data == definitions.font_data.end() || !usable.at(name)) {
                continue;
            }
            ImFont* added = add_font(atlas, data->second, size.pixels, font != nullptr, ranges);
            font = font ? font : added;
        }
    }
    // A family with no usable font still draws, with the built-in one.
    return font ? font : add_font(atlas, FontData{}, size.pixels, false, ranges);
}

BakedFonts bake_with(const FontPlan& plan, const FontDefinitions& definitions, ImFontAtlas& atlas,
                     GlyphRanges& glyph_ranges, float scale) {
    atlas.Clear();
    glyph_ranges.clear();
    std::map<FontSize, std::u32string> chars;
    for (const FontSize& size : plan.sizes()) {
        chars[size] = baked_chars(plan.chars(size));
    }
    chars.try_emplace(BODY_FONT, baked_chars({}));
    const Usable usable = check_fonts(definitions, chars, scale);

    BakedFonts baked;
    const auto bake = [&](FontSize size) {
        const ImWchar* ranges = build_glyph_ranges(chars.at(size), glyph_ranges[size]);
        baked[size] = add_family(atlas, definitions, usable, size, ranges, scale);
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
    BakedFonts baked = bake_with(plan, plan.definitions(), atlas, glyph_ranges, scale);
    if (baked.empty()) {
        // Only the rasterizer failing to start (out of memory) leaves the atlas unbuilt: the
        // built-in font alone then, which needs no font file.
        baked = bake_with(plan, default_font_definitions(), atlas, glyph_ranges, scale);
    }
    return baked;
}

}  // namespace platform
