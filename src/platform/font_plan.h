// What the font atlas has to hold: the font definitions, the sizes each family is drawn at and,
// per size, the characters beyond printable ASCII drawn at it. Baking every size of a CJK font
// whole would take seconds and a huge texture, and the toolkit keeps per size a lookup table as
// long as the highest character baked at it, so each size holds only what it draws; asking for
// new sizes or characters marks the plan for a rebuild before the frame is shown. Plain data,
// no toolkit calls.
#pragma once

#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "platform/font_definitions.h"

namespace platform {

struct FontSize {
    FontFamily family = FontFamily::Proportional;
    float pixels = 13.0F;
    auto operator<=>(const FontSize&) const = default;
};

// The size the toolkit's own widgets use when nobody asks for another one.
inline constexpr FontSize BODY_FONT = {FontFamily::Proportional, 13.0F};

class FontPlan {
  public:
    FontPlan();

    void set_definitions(FontDefinitions definitions);
    // Each returns whether the plan changed (and so needs a bake).
    bool use_size(FontSize size);
    // Declares the size too. Text that is not UTF-8 declares nothing.
    bool use_text(FontSize size, std::string_view utf8);

    const FontDefinitions& definitions() const { return definitions_; }
    const std::set<FontSize>& sizes() const { return sizes_; }
    // The characters beyond printable ASCII to bake at that size (printable ASCII always is).
    const std::set<char32_t>& chars(FontSize size) const;

    bool needs_bake() const { return needs_bake_; }
    void mark_baked() { needs_bake_ = false; }

  private:
    FontDefinitions definitions_;
    std::set<FontSize> sizes_;
    std::map<FontSize, std::set<char32_t>> chars_;
    bool needs_bake_ = true;
};

}  // namespace platform
