/*
 * Records the sizes text is drawn at and, per size, the characters outside printable ASCII. The
 * needs-bake flag is raised whenever the front font, a size or a character is new, and mark_baked
 * lowers it again.
 */
#include "platform/font_plan.h"

#include <utility>

#include "platform/utf8.h"

namespace platform {

// The body size is always in the plan, so even an unused plan bakes that one size.
FontPlan::FontPlan() : sizes_{BODY_FONT} {}

void FontPlan::set_front_font(FontData font) {
    front_font_ = std::move(font);
    needs_bake_ = true;
}

bool FontPlan::use_size(FontSize size) {
    if (!sizes_.insert(size).second) {
        return false;
    }
    needs_bake_ = true;
    return true;
}

bool FontPlan::use_text(FontSize size, std::string_view utf8) {
    const auto decoded = decode_utf8(utf8);
    if (!decoded) {
        return false;
    }
    bool added = use_size(size);
    std::set<char32_t>& chars = chars_[size];
    for (char32_t ch : *decoded) {
        // Printable ASCII is always baked.
        if ((ch < 0x20 || ch > 0x7E) && chars.insert(ch).second) {
            added = true;
        }
    }
    needs_bake_ = needs_bake_ || added;
    return added;
}

const std::set<char32_t>& FontPlan::chars(FontSize size) const {
    // A size that never had text gets a shared empty set, and no entry is created for it.
    static const std::set<char32_t> none;
    const auto found = chars_.find(size);
    return found == chars_.end() ? none : found->second;
}

}  // namespace platform
