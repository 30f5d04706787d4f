/*
 * Builds the definitions with the built-in font alone in both families, and puts a named font at
 * the front of every family's list.
 */
#include "platform/font_definitions.h"

#include <utility>

namespace platform {

FontDefinitions default_font_definitions() {
    FontDefinitions definitions;
    const std::string builtin(BUILTIN_FONT_NAME);
    definitions.font_data[builtin] = FontData{};
    for (FontFamily family : FONT_FAMILIES) {
        definitions.families[family] = {builtin};
    }
    return definitions;
}

void add_font_in_front(FontDefinitions& definitions, const std::string& name, FontData data) {
    definitions.font_data[name] = std::move(data);
    for (FontFamily family : FONT_FAMILIES) {
        auto& names = definitions.families[family];
        // Each call pushes earlier fonts back, so the font added last is searched first.
        names.insert(names.begin(), name);
    }
}

}  // namespace platform
