// The two pieces of interaction that Dear ImGui 1.86 does not offer as the window needs them: a
// rectangle that reports hover, a pointer button held on it and a primary click, and a hyperlink
// whose underline is always drawn. No tooltip is ever shown; drawing keys is left to the caller.
#pragma once

#include <imgui.h>

#include <string>
#include <string_view>

#include "platform/context.h"
#include "platform/rgba.h"

namespace platform {

struct Interaction {
    bool hovered = false;
    bool held_down = false;  // some pointer button went down on it and is still down
    bool clicked = false;    // completed with the primary button only
};

// Registers an interaction on a rectangle in screen coordinates, with an id made from the
// current id stack and `id`. Takes no room in the layout.
Interaction interact(std::string_view id, ImVec2 min, ImVec2 max);

// Takes a rectangle of exactly `size` from the layout at the cursor and registers an
// interaction on it. `min` receives its top-left corner.
Interaction allocate_button(std::string_view id, ImVec2 size, ImVec2& min);

ImU32 to_im_color(Rgba color);

// The caption in its colour and font, underlined, at the layout's cursor. A primary or middle
// click hands `url` to the system's browser through the context; a secondary click opens
// nothing. Returns whether the link was opened in this frame.
bool hyperlink(Context& context, std::string_view caption, const std::string& url, ImFont* font,
               float size, Rgba color);

}  // namespace platform
