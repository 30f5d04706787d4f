/*
 * Checks that write_style turns a Visuals preset into Dear ImGui style colours: the dark preset
 * reproduces ImGui's own dark colours in every slot, and each override changes only its own slot.
 * Colours are compared packed to 32 bits, so float colours and byte Rgba values meet at the same
 * 8-bit precision.
 */
#include "platform/visuals.h"

#include <gtest/gtest.h>
#include <imgui.h>

namespace platform {
namespace {

ImU32 packed(const ImVec4& colour) {
    return ImGui::ColorConvertFloat4ToU32(colour);
}

ImU32 packed(Rgba colour) {
    return IM_COL32(colour.r, colour.g, colour.b, colour.a);
}

TEST(Visuals, DarkPresetReadsBackUnchanged) {
    ImGuiStyle preset;
    ImGui::StyleColorsDark(&preset);
    ImGuiStyle written;
    write_style(dark_visuals(), written);
    for (int i = 0; i < ImGuiCol_COUNT; ++i) {
        EXPECT_EQ(packed(written.Colors[i]), packed(preset.Colors[i]))
            << ImGui::GetStyleColorName(i);
    }
}

TEST(Visuals, OverridesLandInTheirStyleColoursOnly) {
    Visuals visuals = dark_visuals();
    const Rgba text{1, 2, 3, 255};
    const Rgba inactive{4, 5, 6, 255};
    const Rgba hovered{7, 8, 9, 255};
    const Rgba active{10, 11, 12, 255};
    visuals.override_text_color = text;
    visuals.inactive.bg_fill = inactive;
    visuals.hovered.bg_fill = hovered;
    visuals.active.bg_fill = active;

    ImGuiStyle preset;
    ImGui::StyleColorsDark(&preset);
    ImGuiStyle written;
    write_style(visuals, written);

    struct Expected {
        ImGuiCol_ slot;
        Rgba colour;
    };
    const Expected changed[] = {{ImGuiCol_Text, text},
                                {ImGuiCol_Button, inactive},
                                {ImGuiCol_ButtonHovered, hovered},
                                {ImGuiCol_ButtonActive, active}};
    for (int i = 0; i < ImGuiCol_COUNT; ++i) {
        ImU32 want = packed(preset.Colors[i]);
        for (const Expected& e : changed) {
            // A slot takes the colour of its matching override; every other slot must keep the
            // dark preset's colour.
            want = e.slot == i ? packed(e.colour) : want;
        }
        EXPECT_EQ(packed(written.Colors[i]), want) << ImGui::GetStyleColorName(i);
    }
}

TEST(Visuals, LightPresetIsApartFromTheDarkOne) {
    EXPECT_FALSE(light_visuals().dark_mode);
    // Comparing the inactive widget colours checks that the light preset differs in content, not
    // just in its flag.
    EXPECT_NE(light_visuals().inactive, dark_visuals().inactive);
}

}  // namespace
}  // namespace platform
