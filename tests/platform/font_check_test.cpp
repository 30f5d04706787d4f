// The font check over the system font and over damaged copies of it, and the bake that leaves
// out a font failing the check.
#include "platform/font_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/font_atlas.h"
#include "platform/mapped_file.h"

namespace platform {
namespace {

// Installed by the set-up script: a collection of two faces.
const char* const SYSTEM_CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Characters the check is told are required; a font lacking any of them is refused.
constexpr std::u32string_view DIGITS = U"0123456789";
// The window's largest and smallest sizes, with Chinese key-label characters (退格).
const GlyphRequest REQUESTS[] = {{34.0F, U"0123456789\u9000\u683c"}, {10.0F, U"0=+\u9000"}};

// Ways of spoiling a copy of the system font, from truncations of the real file to bytes of no
// font at all.
enum class Damage { None, CutTo64KiB, First4KiBThenZeros, CutInHalf, HeaderOnly, Empty, Junk };

// Copies the whole mapped file before cutting, so each case gets its own buffer and the mapping is
// never changed.
std::vector<std::uint8_t> damaged_copy(const MappedFile& font, Damage damage) {
    const std::vector<std::uint8_t> whole(font.data(), font.data() + font.size());
    const auto prefix = [&](std::size_t size) {
        return std::vector<std::uint8_t>(whole.begin(), whole.begin() + std::ptrdiff_t(size));
    };
    switch (damage) {
        case Damage::None:
            return whole;
        case Damage::CutTo64KiB:
            return prefix(64 * 1024);
        case Damage::First4KiBThenZeros: {
            std::vector<std::uint8_t> bytes(whole.size(), 0);
            // Keeps the first 4096 bytes and zeroes the rest, so the length stays whole while
            // everything past 4 KiB is gone.
            std::copy_n(whole.begin(), 4096, bytes.begin());
            return bytes;
        }
        case Damage::CutInHalf:
            return prefix(whole.size() / 2);
        case Damage::HeaderOnly:
            return prefix(12);  // the collection's header, naming faces that are not there
        case Damage::Empty:
            return {};
        case Damage::Junk:
            return std::vector<std::uint8_t>(4096, 0x5A);
    }
    // Reached only for a Damage value outside the enumerators.
    return {};
}

// index is the face number within the collection; usable is the expected verdict of the check, and
// in the bake test also whether the copy's glyphs end up in the atlas.
struct CheckCase {
    const char* name;
    Damage damage;
    int index;
    bool usable;
};

// Only the two faces of the undamaged collection pass; a face beyond the collection, a negative
// face and 0x10000 are all refused, as is every damaged copy.
const CheckCase CHECK_CASES[] = {
    {"whole font, first face", Damage::None, 0, true},
    {"whole font, second face", Damage::None, 1, true},
    {"whole font, face beyond the collection", Damage::None, 2, false},
    {"whole font, negative face", Damage::None, -1, false},
    {"whole font, face with variation bits", Damage::None, 0x10000, false},
    {"cut to its first 64 KiB", Damage::CutTo64KiB, 0, false},
    {"first 4 KiB, then zeros", Damage::First4KiBThenZeros, 0, false},
    {"cut in half", Damage::CutInHalf, 0, false},
    {"collection header only", Damage::HeaderOnly, 0, false},
    {"empty", Damage::Empty, 0, false},
    {"bytes of no font", Damage::Junk, 0, false},
};

class SystemFont : public testing::Test {
  protected:
    // Asserting in SetUp stops the test before its body when the font is absent or cannot be
    // mapped.
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::is_regular_file(SYSTEM_CJK_FONT));
        font_ = MappedFile::map(SYSTEM_CJK_FONT);
        ASSERT_NE(font_, nullptr);
    }
    std::shared_ptr<const MappedFile> font_;
};

TEST_F(SystemFont, CheckTakesTheWholeFontAndRefusesDamagedCopies) {
    for (const CheckCase& test : CHECK_CASES) {
        SCOPED_TRACE(test.name);
        const std::vector<std::uint8_t> bytes = damaged_copy(*font_, test.damage);
        // Each copy is checked at its case's face index against the same required digits and the
        // same two requests.
        EXPECT_EQ(is_usable_font(bytes, test.index, DIGITS, REQUESTS), test.usable);
    }
}

TEST_F(SystemFont, CheckReadsTheMappedFileInPlace) {
    // The span views the mapped pages directly, so the check reads the file without a copy.
    EXPECT_TRUE(is_usable_font({font_->data(), font_->size()}, 0, DIGITS, REQUESTS));
}

struct RequestCase {
    const char* name;
    std::u32string_view required;
    GlyphRequest request;
    bool usable;
};

// Characters the font lacks are left to the fonts behind it, unless required; sizes the
// rasterizer cannot take refuse the font.
const RequestCase REQUEST_CASES[] = {
    {"nothing asked", U"", {13.0F, U""}, true},
    {"a character it lacks, not required", U"", {13.0F, U"\U0001F600"}, true},
    {"a character it lacks, required", U"\U0001F600", {13.0F, U""}, false},
    {"a large size", U"", {200.0F, U"\u9000"}, true},
    {"below one pixel", U"", {0.5F, U"0"}, false},
};

TEST_F(SystemFont, CheckTakesWhatTheRasterizerIsAskedFor) {
    for (const RequestCase& test : REQUEST_CASES) {
        SCOPED_TRACE(test.name);
        // std::span(&test.request, 1) passes the case's single request as a one-element span.
        EXPECT_EQ(is_usable_font({font_->data(), font_->size()}, 0, test.required,
                                 std::span(&test.request, 1)),
                  test.usable);
    }
}

// Puts each damaged copy in front of a full bake and checks what the atlas ends up drawing with.
TEST_F(SystemFont, DamagedFontInFrontIsLeftOutAndTheBuiltInDraws) {
    for (const CheckCase& test : CHECK_CASES) {
        SCOPED_TRACE(test.name);
        const auto bytes =
            std::make_shared<const std::vector<std::uint8_t>>(damaged_copy(*font_, test.damage));
        FontPlan plan;
        plan.set_front_font(share_font_bytes(bytes, test.index));
        plan.use_text(BODY_FONT, "\u9000");
        ImFontAtlas atlas;
        GlyphRanges ranges;
        const BakedFonts baked = bake_fonts(plan, atlas, ranges);

        // The bake succeeds whatever the copy is, because a font that fails the check is left out.
        ASSERT_TRUE(atlas.IsBuilt());
        const ImFont* font = baked.at(BODY_FONT);
        EXPECT_NE(font->FindGlyphNoFallback('7'), nullptr);
        // The system font brings its own glyph for 退 and comes first; the built-in alone has none.
        EXPECT_EQ(font->FindGlyphNoFallback(0x9000) != nullptr, test.usable);
        // Some config pointing at the copy's bytes means the copy was added; that must hold
        // exactly for the usable cases.
        const bool from_copy = std::any_of(
            atlas.ConfigData.begin(), atlas.ConfigData.end(),
            [&](const ImFontConfig& config) { return config.FontData == bytes->data(); });
        EXPECT_EQ(from_copy, test.usable);
    }
}

}  // namespace
}  // namespace platform
