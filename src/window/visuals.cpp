/*
 * Puts the calculator's colours on top of Dear ImGui's dark preset by overwriting seven style
 * colour slots from a table of role and colour pairs; inactive, hovered and pressed fills are
 * shared between buttons and frames.
 */
#include "window/visuals.h"

#include "platform/widgets.h"

namespace window {

namespace {

struct StyleColor {
    ImGuiCol role;
    platform::Rgba color;
};

constexpr platform::Rgba TEXT_COLOR = {20, 32, 20, 255};
constexpr platform::Rgba INACTIVE_FILL = {238, 244, 232, 255};
constexpr platform::Rgba HOVERED_FILL = {250, 252, 240, 255};
constexpr platform::Rgba ACTIVE_FILL = {210, 220, 200, 255};

constexpr StyleColor CALCULATOR_COLORS[] = {
    {ImGuiCol_Text, TEXT_COLOR},
    {ImGuiCol_Button, INACTIVE_FILL},
    {ImGuiCol_FrameBg, INACTIVE_FILL},
    {ImGuiCol_ButtonHovered, HOVERED_FILL},
    {ImGuiCol_FrameBgHovered, HOVERED_FILL},
    {ImGuiCol_ButtonActive, ACTIVE_FILL},
    {ImGuiCol_FrameBgActive, ACTIVE_FILL},
};

}  // namespace

void apply_visuals(ImGuiStyle& style) {
    // The preset is applied first, so the table overwrites it and not the other way round.
    ImGui::StyleColorsDark(&style);
    for (const StyleColor& entry : CALCULATOR_COLORS) {
        // Each colour goes through the packed 32-bit form to reach ImGui's float RGBA.
        style.Colors[entry.role] =
            ImGui::ColorConvertU32ToFloat4(platform::to_im_color(entry.color));
    }
}

}  // namespace window
