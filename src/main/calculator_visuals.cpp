/*
 * The window's look: the toolkit's dark preset with the text, link and three key-fill colours
 * replaced, installed on the context by apply_visuals.
 */
#include "main/calculator_visuals.h"

namespace window {

platform::Visuals calculator_visuals(platform::Visuals preset) {
    preset.override_text_color = TEXT_COLOR;
    preset.hyperlink_color = HYPERLINK_COLOR;
    preset.inactive.bg_fill = INACTIVE_FILL;
    preset.hovered.bg_fill = HOVERED_FILL;
    preset.active.bg_fill = ACTIVE_FILL;
    return preset;
}

void apply_visuals(platform::Context& context) {
    context.set_visuals(calculator_visuals(platform::dark_visuals()));
}

}  // namespace window
