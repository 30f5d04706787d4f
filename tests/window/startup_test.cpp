/*
 * Tests the window's startup pieces: the title built from name and version, the built-in credit
 * notice, the style colours create_app lays over Dear ImGui's dark preset, and the embedded icon.
 * The colour test makes its own ImGui context before create_app and reads the result back from
 * that context's style. The icon tests check the raw PNG header and chunk list byte by byte, then
 * decode the image and sample known pixels.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstring>
#include <string>

#include "app_icon_png.h"
#include "platform/widgets.h"
#include "window/startup.h"
#include "window/visuals.h"

namespace window {
namespace {

TEST(Startup, TitleIsNameBlankVAndVersion) {
    // size() counts bytes, so each multi-byte UTF-8 character in the name adds more than one.
    EXPECT_EQ(APP_NAME.size(), 19U);
    EXPECT_EQ(window_title(APP_NAME, APP_VERSION), "KVTN\u8bed\u97f3\u8ba1\u7b97\u5668 V1.0");
}

TEST(Startup, BuiltInNoticeLinksToTheMakersSite) {
    const credit::CreditInfo credit = default_credit();
    EXPECT_EQ(credit.text, "\u5f00\u53d1\u516c\u53f8\uff1aBrellwick");
    // The host is a build setting ("www.brellwick.example" unless a packager sets another).
    EXPECT_EQ(credit.link, KVTN_MAKER_HOST);
    EXPECT_EQ(credit.url, "https://" KVTN_MAKER_HOST "/");
    EXPECT_FALSE(credit.link.empty());
}

// Pairs an ImGui colour role with the colour create_app is expected to leave in it.
struct StyleColorCase {
    ImGuiCol role;
    platform::Rgba color;
};

// Dark text for the light widget fills of each state; the rest is Dear ImGui's dark preset.
const StyleColorCase CREATOR_COLORS[] = {
    {ImGuiCol_Text, {20, 32, 20, 255}},
    {ImGuiCol_Button, {238, 244, 232, 255}},
    {ImGuiCol_FrameBg, {238, 244, 232, 255}},
    {ImGuiCol_ButtonHovered, {250, 252, 240, 255}},
    {ImGuiCol_FrameBgHovered, {250, 252, 240, 255}},
    {ImGuiCol_ButtonActive, {210, 220, 200, 255}},
    {ImGuiCol_FrameBgActive, {210, 220, 200, 255}},
};

TEST(Startup, CreatorSetsItsColoursOnDearImGuisDarkPreset) {
    ImGui::CreateContext();
    ImGui::StyleColorsLight();  // so that the creator's own choice of preset shows
    platform::Context context(nullptr);
    const std::unique_ptr<platform::App> app = create_app(context);
    ASSERT_NE(app, nullptr);

    ImGuiStyle dark;
    ImGui::StyleColorsDark(&dark);
    const ImGuiStyle& style = ImGui::GetStyle();
    // Each role starts from the dark preset's colour and is replaced only when CREATOR_COLORS
    // lists it, so any unlisted role must match the dark preset exactly.
    for (int role = 0; role < ImGuiCol_COUNT; ++role) {
        SCOPED_TRACE(ImGui::GetStyleColorName(role));
        ImU32 expected = ImGui::ColorConvertFloat4ToU32(dark.Colors[role]);
        for (const StyleColorCase& own : CREATOR_COLORS) {
            if (own.role == role) {
                expected = platform::to_im_color(own.color);
            }
        }
        EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(style.Colors[role]), expected);
    }
    EXPECT_EQ(style.ItemSpacing.x, dark.ItemSpacing.x);
    EXPECT_EQ(style.FrameRounding, dark.FrameRounding);
    // No style colour is meant for links; the notice line draws its link in this yellow.
    EXPECT_EQ(platform::to_im_color(HYPERLINK_COLOR), IM_COL32(255, 236, 140, 255));
    ImGui::DestroyContext();
}

// PNG stores lengths and sizes big-endian; for example, the bytes 00 00 01 00 give 256.
std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

TEST(AppIcon, EmbeddedPngIsRgba8NotInterlacedWithoutText) {
    const auto& png = APP_ICON_PNG;
    // 33 bytes are the 8-byte signature plus the whole IHDR chunk (4 length, 4 type, 13 data, 4
    // CRC), so the fixed offsets read below lie inside the buffer.
    ASSERT_GT(png.size(), 33U);
    ASSERT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(png.data() + 12), 4), "IHDR");
    EXPECT_EQ(be32(png.data() + 16), 256U);
    EXPECT_EQ(be32(png.data() + 20), 256U);
    EXPECT_EQ(png[24], 8);  // bit depth
    EXPECT_EQ(png[25], 6);  // colour type: RGBA
    EXPECT_EQ(png[28], 0);  // not interlaced
    // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so the next one
    // starts 12 + length bytes on; IHDR at 8 with length 13 puts the next chunk at 33. The at + 8
    // bound keeps the type read inside the buffer.
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const std::string kind(reinterpret_cast<const char*>(png.data() + at + 4), 4);
        EXPECT_NE(kind, "tEXt");
        EXPECT_NE(kind, "zTXt");
        EXPECT_NE(kind, "iTXt");
        at += 12 + be32(png.data() + at);
    }
}

struct Pixel {
    std::uint32_t x;
    std::uint32_t y;
    std::array<std::uint8_t, 4> rgba;
};

const Pixel ICON_PIXELS[] = {
    {0, 0, {0, 0, 0, 0}},  // transparent background
    {255, 128, {0, 0, 0, 0}},
    {128, 60, {180, 230, 70, 255}},   // display
    {50, 60, {24, 48, 20, 255}},      // display outline
    {65, 120, {236, 242, 228, 255}},  // first row, first column key
    {191, 120, {255, 170, 40, 255}},  // first row, right column key
    {191, 215, {255, 170, 40, 255}},  // last row, right column key
    {128, 8, {23, 116, 47, 255}},     // body, top shade
    {128, 247, {38, 99, 40, 255}},    // body, bottom shade
};

TEST(AppIcon, DecodesToTheCalculatorPicture) {
    const auto icon = decode_icon(APP_ICON_PNG);
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->width, 256U);
    ASSERT_EQ(icon->height, 256U);
    ASSERT_EQ(icon->rgba.size(), 256U * 256U * 4U);
    for (const Pixel& pixel : ICON_PIXELS) {
        // Rows hold 256 pixels of 4 bytes each, so (128, 60) starts at (60*256+128)*4 = 61952.
        const std::size_t at = (std::size_t{pixel.y} * 256 + pixel.x) * 4;
        const std::array<std::uint8_t, 4> got = {icon->rgba[at], icon->rgba[at + 1],
                                                 icon->rgba[at + 2], icon->rgba[at + 3]};
        EXPECT_EQ(got, pixel.rgba) << pixel.x << "," << pixel.y;
    }
}

TEST(AppIcon, BytesThatAreNotAPngGiveNoIcon) {
    const std::uint8_t text[] = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_EQ(decode_icon(text), nullptr);
    EXPECT_EQ(decode_icon({}), nullptr);
    // These 100 bytes keep a valid signature and IHDR, so this covers a cut-off image, not only a
    // wrong signature.
    const std::span<const std::uint8_t> truncated(APP_ICON_PNG.data(), 100);
    EXPECT_EQ(decode_icon(truncated), nullptr);
}

}  // namespace
}  // namespace window
