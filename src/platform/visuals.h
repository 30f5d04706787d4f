// The window's colours in the toolkit's terms: a preset (dark or light) with a few overrides,
// and how they land in Dear ImGui's style. Only colours; sizes and spacing stay the toolkit's.
#pragma once

#include <cstdint>
#include <optional>

struct ImGuiStyle;

namespace platform {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    bool operator==(const Rgba&) const = default;
};

// The fills of one widget state: the main one (buttons) and the weaker one (frames behind
// sliders, check boxes and text fields).
struct WidgetFills {
    Rgba bg_fill;
    Rgba weak_bg_fill;
    bool operator==(const WidgetFills&) const = default;
};

struct Visuals {
    bool dark_mode = true;
    std::optional<Rgba> override_text_color;  // text with no colour of its own
    Rgba text_color;                          // used when there is no override
    Rgba hyperlink_color;
    WidgetFills noninteractive;  // the window's own fill and that of child areas
    WidgetFills inactive;
    WidgetFills hovered;
    WidgetFills active;
    WidgetFills open;
    bool operator==(const Visuals&) const = default;
};

Visuals dark_visuals();
Visuals light_visuals();

// The preset's style with the visuals' colours put in.
void write_style(const Visuals& visuals, ImGuiStyle& style);

}  // namespace platform
