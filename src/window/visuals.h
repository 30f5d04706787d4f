// The window's colours in Dear ImGui's style, set once by the application's creator: the dark
// preset with the calculator's own text colour (dark, for light keys) and light widget fills.
// The window's own items are drawn in colours of their own, so the style reaches only what
// Dear ImGui draws with it.
#pragma once

#include <imgui.h>

#include "platform/rgba.h"

namespace window {

// Dear ImGui 1.86 has no style colour for links: the notice line draws its link in this one.
inline constexpr platform::Rgba HYPERLINK_COLOR = {255, 236, 140, 255};

// Makes `style` the dark preset with the text colour and the fills of a button and a frame,
// inactive, hovered and pressed, replaced; every other colour and size of the preset stays.
void apply_visuals(ImGuiStyle& style);

}  // namespace window
