/*
 * Tests baking fonts from a FontPlan into an ImGui atlas. A plan records the sizes and per-size
 * characters in use and an optional front font. bake_fonts puts BODY_FONT first and makes one
 * ImFont per planned size, each with ASCII plus only the characters asked for at that size,
 * preferring the front font's glyphs to the built-in font's. The atlas shares the font bytes
 * without copying them, a memory-mapped font gives its pages back after each bake, and FontPlan's
 * return values say whether a request adds anything not yet baked.
 */
#include "platform/font_atlas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/mapped_file.h"

namespace platform {
namespace {

// Installed by the set-up script; a font collection, so face 0 is its first font.
const char* const SYSTEM_CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The CJK character checked most often; its glyph can come only from the front font.
constexpr ImWchar TUI = 0x9000;  // 退, from the "退格" key label

// When mapping fails, records a non-fatal failure naming the path and returns the null pointer.
std::shared_ptr<const MappedFile> map_file(const char* path) {
    auto file = MappedFile::map(path);
    EXPECT_NE(file, nullptr) << path;
    return file;
}

TEST(FontAtlas, BakesTheBodySizeFirstAndEverySizeAskedFor) {
    FontPlan plan;
    plan.use_size({34.0F});
    plan.use_size({14.5F});
    ImFontAtlas atlas;
    GlyphRanges ranges;
    const BakedFonts baked = bake_fonts(plan, atlas, ranges);

    // Three fonts: BODY_FONT, which the bake adds, plus the two sizes asked for.
    ASSERT_EQ(baked.size(), 3U);
    ASSERT_GE(atlas.Fonts.Size, 1);
    // BODY_FONT is atlas entry 0, the one ImGui uses as its default font.
    EXPECT_EQ(atlas.Fonts[0], baked.at(BODY_FONT));
    for (const auto& [size, font] : baked) {
        ASSERT_NE(font, nullptr);
        EXPECT_FLOAT_EQ(font->FontSize, size.pixels);
        // Every size has the ASCII digits even though no text was asked for.
        EXPECT_NE(font->FindGlyphNoFallback('7'), nullptr);
    }
    EXPECT_TRUE(atlas.IsBuilt());
}

TEST(FontAtlas, FontInFrontDrawsTheCharactersInUseAndOnlyThose) {
    // An absent system font fails the test rather than skipping it.
    ASSERT_TRUE(std::filesystem::is_regular_file(SYSTEM_CJK_FONT));
    FontPlan plan;
    const auto bytes = map_file(SYSTEM_CJK_FONT);
    plan.set_front_font(share_font_bytes(bytes, 0));
    plan.use_text(BODY_FONT, "\u9000\u683c");  // 退格
    ImFontAtlas atlas;
    GlyphRanges ranges;
    const BakedFonts baked = bake_fonts(plan, atlas, ranges);
    const ImFont* font = baked.at(BODY_FONT);

    EXPECT_NE(font->FindGlyphNoFallback(TUI), nullptr);
    EXPECT_NE(font->FindGlyphNoFallback(0x683c), nullptr);
    // A CJK character that was never asked for stays out of the atlas.
    EXPECT_EQ(font->FindGlyphNoFallback(0x58f0), nullptr);  // 声, never asked for
    EXPECT_NE(font->FindGlyphNoFallback('A'), nullptr);
    // The front font draws what it has, ASCII included.
    ASSERT_NE(font->ConfigData, nullptr);
    // The font's config points at the mapped bytes themselves, so the front font supplied these
    // glyphs rather than the built-in one.
    EXPECT_EQ(font->ConfigData->FontData, bytes->data());
}

TEST(FontAtlas, FontFileIsSharedByEverySizeNeverCopied) {
    ASSERT_TRUE(std::filesystem::is_regular_file(SYSTEM_CJK_FONT));
    const auto bytes = map_file(SYSTEM_CJK_FONT);
    FontPlan plan;
    plan.set_front_font(share_font_bytes(bytes, 0));
    plan.use_size({34.0F});
    plan.use_size({22.0F});
    {
        ImFontAtlas atlas;
        GlyphRanges ranges;
        bake_fonts(plan, atlas, ranges);
        int shared = 0;
        for (const ImFontConfig& config : atlas.ConfigData) {
            if (config.FontData == bytes->data()) {
                // Not owned by the atlas, so destroying the atlas leaves the mapped bytes alone.
                EXPECT_FALSE(config.FontDataOwnedByAtlas);
                ++shared;
            }
        }
        EXPECT_EQ(shared, 3);  // the body size and the two asked for
    }
    // The atlas is gone without freeing the bytes (a sanitizer build would report it).
    EXPECT_EQ(bytes.use_count(), 2);
    EXPECT_GT(bytes->size(), 1000U);
}

TEST(FontAtlas, BuiltInFontAloneHasNoCjkGlyphs) {
    FontPlan plan;
    plan.use_text(BODY_FONT, "\u9000");
    ImFontAtlas atlas;
    GlyphRanges ranges;
    const BakedFonts baked = bake_fonts(plan, atlas, ranges);
    // With no front font, the request for 退 is recorded but the built-in font has no glyph to bake
    // for it.
    EXPECT_EQ(baked.at(BODY_FONT)->FindGlyphNoFallback(TUI), nullptr);
}

TEST(FontAtlas, EachSizeHoldsOnlyItsOwnCharacters) {
    ASSERT_TRUE(std::filesystem::is_regular_file(SYSTEM_CJK_FONT));
    FontPlan plan;
    plan.set_front_font(share_font_bytes(map_file(SYSTEM_CJK_FONT), 0));
    const FontSize label = {22.0F};
    const FontSize expression = {16.0F};
    plan.use_text(label, "\uff0b\u9000");  // ＋退
    plan.use_text(expression, "\u2212");   // −
    ImFontAtlas atlas;
    GlyphRanges ranges;
    const BakedFonts baked = bake_fonts(plan, atlas, ranges);

    // Each size holds only its own non-ASCII characters: U+FF0B and 退 at the label size, U+2212 at
    // the expression size, and neither at BODY_FONT.
    EXPECT_NE(baked.at(label)->FindGlyphNoFallback(0xff0b), nullptr);
    EXPECT_NE(baked.at(label)->FindGlyphNoFallback(TUI), nullptr);
    EXPECT_EQ(baked.at(label)->FindGlyphNoFallback(0x2212), nullptr);
    EXPECT_NE(baked.at(expression)->FindGlyphNoFallback(0x2212), nullptr);
    EXPECT_EQ(baked.at(expression)->FindGlyphNoFallback(0xff0b), nullptr);
    EXPECT_EQ(baked.at(BODY_FONT)->FindGlyphNoFallback(TUI), nullptr);
    for (const auto& [size, font] : baked) {
        EXPECT_NE(font->FindGlyphNoFallback('7'), nullptr) << size.pixels;
    }
    // The toolkit's per-size lookup tables reach only as far as that size's highest character.
    EXPECT_GT(baked.at(label)->IndexLookup.Size, 0xff0b);
    // The expression size's highest character is U+2212, so its table stays below 0x3000, while
    // the label's must reach past 0xFF0B.
    EXPECT_LT(baked.at(expression)->IndexLookup.Size, 0x3000);
    EXPECT_LT(baked.at(BODY_FONT)->IndexLookup.Size, 0x3000);
}

TEST(FontAtlas, MappedFontGivesItsPagesBackAfterEachBakeAndBakesAgain) {
    ASSERT_TRUE(std::filesystem::is_regular_file(SYSTEM_CJK_FONT));
    FontData font = share_font_bytes(map_file(SYSTEM_CJK_FONT), 0);
    // share_font_bytes over a mapped file supplies a release_pages callback.
    ASSERT_TRUE(font.release_pages);
    int releases = 0;
    // Wraps the real release so calls are counted while the pages are still given back.
    font.release_pages = [release = font.release_pages, &releases] {
        release();
        ++releases;
    };
    FontPlan plan;
    plan.set_front_font(std::move(font));
    const FontSize label = {22.0F};
    ImFontAtlas atlas;
    GlyphRanges ranges;
    // Characters accumulate in the plan, so the second bake below must hold both 退 and ＋.
    plan.use_text(label, "退");
    bake_fonts(plan, atlas, ranges);
    EXPECT_EQ(releases, 1);

    // The second bake reads the released pages again.
    plan.use_text(label, "＋");
    // Rebaking reads the released pages back in and still finds the first bake's 退 next to the new
    // ＋.
    const BakedFonts baked = bake_fonts(plan, atlas, ranges);
    EXPECT_EQ(releases, 2);
    EXPECT_NE(baked.at(label)->FindGlyphNoFallback(TUI), nullptr);
    EXPECT_NE(baked.at(label)->FindGlyphNoFallback(0xff0b), nullptr);

    // Bytes in ordinary memory have nothing to give back.
    EXPECT_FALSE(
        share_font_bytes(std::make_shared<const std::vector<std::uint8_t>>(1, 0), 0).release_pages);
}

TEST(FontPlan, ReportsOnlyNewSizesAndNewCharactersPerSize) {
    const FontSize mono = {20.0F};
    FontPlan plan;
    // Marking the plan baked with nothing asked for still counts BODY_FONT and ASCII as baked, so
    // neither request below is new.
    plan.mark_baked();
    EXPECT_FALSE(plan.use_size(BODY_FONT));
    EXPECT_FALSE(plan.use_text(BODY_FONT, "plain ASCII 0123 ~"));  // always baked
    EXPECT_FALSE(plan.needs_bake());

    EXPECT_TRUE(plan.use_size(mono));
    EXPECT_TRUE(plan.needs_bake());
    plan.mark_baked();
    // Two new characters give true, the same two in reverse order give false, and × adds a third,
    // giving three at this size.
    EXPECT_TRUE(plan.use_text(mono, "\u9519\u8bef"));
    EXPECT_FALSE(plan.use_text(mono, "\u8bef\u9519"));
    EXPECT_TRUE(plan.use_text(mono, "\u00d7"));  // beyond ASCII: baked only when in use
    EXPECT_EQ(plan.chars(mono).size(), 3U);
    EXPECT_TRUE(plan.chars(BODY_FONT).empty());
    plan.mark_baked();

    // The same character at another size is new there, and so is a size first met with text.
    EXPECT_TRUE(plan.use_text(BODY_FONT, "\u00d7"));
    const FontSize label = {22.0F};
    EXPECT_TRUE(plan.use_text(label, "="));
    // use_text on an unseen size registers the size, though = is ASCII and adds no character.
    EXPECT_TRUE(plan.sizes().contains(label));
    EXPECT_TRUE(plan.chars(label).empty());
    // Gives false because the size is already known and nothing decodes, while the earlier changes
    // still leave a bake pending.
    EXPECT_FALSE(plan.use_text(label, "\xff"));  // not UTF-8: nothing declared
    EXPECT_TRUE(plan.needs_bake());
}

TEST(FontData, SharesTheWholeBufferNeverCopied) {
    const auto bytes = std::make_shared<const std::vector<std::uint8_t>>(3, 1);
    const FontData font = share_font_bytes(bytes, 2);
    // owner holds the same shared pointer, which keeps the buffer alive, and index 2 is kept as
    // given.
    EXPECT_EQ(font.owner, bytes);
    EXPECT_EQ(font.bytes.data(), bytes->data());
    EXPECT_EQ(font.bytes.size(), 3U);
    EXPECT_EQ(font.index, 2);
}

}  // namespace
}  // namespace platform
