/*
 * Converts between Dear ImGui's float colours and the byte-based Visuals. dark_visuals and
 * light_visuals read a freshly made preset into Visuals. write_style goes the other way: it starts
 * from the preset again, then writes the mapped colours over it. The presets are applied to local
 * or given styles, so the current context's style is left alone.
 */
#include "platform/visuals.h"

#include <imgui.h>

namespace platform {

namespace {

Rgba rgba(const ImVec4& colour) {
    // Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. A byte turned into a float by vec4
    // comes back unchanged.
    const auto channel = [](float v) { return static_cast<std::uint8_t>(v * 255.0F + 0.5F); };
    return {channel(colour.x), channel(colour.y), channel(colour.z), channel(colour.w)};
}

ImVec4 vec4(Rgba colour) {
    return {colour.r / 255.0F, colour.g / 255.0F, colour.b / 255.0F, colour.a / 255.0F};
}

// The toolkit's presets have no colour for links; these read well on each background.
constexpr Rgba DARK_HYPERLINK = {90, 170, 255, 255};
constexpr Rgba LIGHT_HYPERLINK = {0, 100, 200, 255};

// Each WidgetFills pair takes a button or header colour as its main fill and a frame or
// header-hovered colour as its weaker one. write_style writes the same pairs back to the same
// slots.
Visuals from_style(const ImGuiStyle& style, bool dark, Rgba hyperlink) {
    const auto& c = style.Colors;
    Visuals visuals;
    visuals.dark_mode = dark;
    visuals.text_color = rgba(c[ImGuiCol_Text]);
    visuals.hyperlink_color = hyperlink;
    visuals.noninteractive = {rgba(c[ImGuiCol_WindowBg]), rgba(c[ImGuiCol_ChildBg])};
    visuals.inactive = {rgba(c[ImGuiCol_Button]), rgba(c[ImGuiCol_FrameBg])};
    visuals.hovered = {rgba(c[ImGuiCol_ButtonHovered]), rgba(c[ImGuiCol_FrameBgHovered])};
    visuals.active = {rgba(c[ImGuiCol_ButtonActive]), rgba(c[ImGuiCol_FrameBgActive])};
    visuals.open = {rgba(c[ImGuiCol_Header]), rgba(c[ImGuiCol_HeaderHovered])};
    return visuals;
}

}  // namespace

Visuals dark_visuals() {
    ImGuiStyle style;
    ImGui::StyleColorsDark(&style);
    return from_style(style, true, DARK_HYPERLINK);
}

Visuals light_visuals() {
    ImGuiStyle style;
    ImGui::StyleColorsLight(&style);
    return from_style(style, false, LIGHT_HYPERLINK);
}

void write_style(const Visuals& visuals, ImGuiStyle& style) {
    // Every style colour that Visuals does not map keeps the preset's value. hyperlink_color is
    // not written to the style at all.
    if (visuals.dark_mode) {
        ImGui::StyleColorsDark(&style);
    } else {
        ImGui::StyleColorsLight(&style);
    }
    auto& c = style.Colors;
    c[ImGuiCol_Text] = vec4(visuals.override_text_color.value_or(visuals.text_color));
    c[ImGuiCol_WindowBg] = vec4(visuals.noninteractive.bg_fill);
    c[ImGuiCol_ChildBg] = vec4(visuals.noninteractive.weak_bg_fill);
    c[ImGuiCol_Button] = vec4(visuals.inactive.bg_fill);
    c[ImGuiCol_FrameBg] = vec4(visuals.inactive.weak_bg_fill);
    c[ImGuiCol_ButtonHovered] = vec4(visuals.hovered.bg_fill);
    c[ImGuiCol_FrameBgHovered] = vec4(visuals.hovered.weak_bg_fill);
    c[ImGuiCol_ButtonActive] = vec4(visuals.active.bg_fill);
    c[ImGuiCol_FrameBgActive] = vec4(visuals.active.weak_bg_fill);
    c[ImGuiCol_Header] = vec4(visuals.open.bg_fill);
    c[ImGuiCol_HeaderHovered] = vec4(visuals.open.weak_bg_fill);
}

}  // namespace platform
