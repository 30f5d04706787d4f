// What the font atlas has to hold: the front font, the sizes text is drawn at and,
// per size, the characters beyond printable ASCII drawn at it. Baking every size of a CJK font
// whole would take seconds and a huge texture, and the toolkit keeps per size a lookup table as
// long as the highest character baked at it, so each size holds only what it draws; asking for
// new sizes or characters marks the plan for a rebuild before the frame is shown. Plain data,
// no toolkit calls.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <utility>

namespace platform {

// A font file's bytes, shared by every size baked from them (never copied), and the face to use
// in a collection file. The bytes lie in memory that `owner` keeps (a mapped file).
struct FontData {
    std::shared_ptr<const void> owner;
    std::span<const std::uint8_t> bytes;
    int index = 0;
    // Called after each bake, when the bytes are not needed until the next one; empty where
    // nothing can be given back (bytes in ordinary memory).
    std::function<void()> release_pages;
};

// Font data over the whole of a shared buffer (a mapped file, a vector of bytes). A buffer that
// can give its pages back between bakes (a mapped file) does.
template <typename Buffer>
FontData share_font_bytes(std::shared_ptr<const Buffer> buffer, int index) {
    const std::span<const std::uint8_t> bytes(buffer->data(), buffer->size());
    std::function<void()> release_pages;
    if constexpr (requires { buffer->release_pages(); }) {
        // Weak: the bytes are kept by `owner` alone.
        release_pages = [weak = std::weak_ptr<const Buffer>(buffer)] {
            if (const auto held = weak.lock()) {
                held->release_pages();
            }
        };
    }
    return FontData{std::move(buffer), bytes, index, std::move(release_pages)};
}

// A size text is drawn at, in logical pixels: every size is one font of its own in the atlas.
struct FontSize {
    float pixels = 13.0F;
    auto operator<=>(const FontSize&) const = default;
};

// The size the toolkit's own widgets use when nobody asks for another one.
inline constexpr FontSize BODY_FONT = {13.0F};

class FontPlan {
  public:
    FontPlan();

    // The font that draws every character it has, the built-in font drawing the rest.
    void set_front_font(FontData font);
    // Each returns whether the plan changed (and so needs a bake).
    bool use_size(FontSize size);
    // Declares the size too. Text that is not UTF-8 declares nothing.
    bool use_text(FontSize size, std::string_view utf8);

    const std::optional<FontData>& front_font() const { return front_font_; }
    const std::set<FontSize>& sizes() const { return sizes_; }
    // The characters beyond printable ASCII to bake at that size (printable ASCII always is).
    const std::set<char32_t>& chars(FontSize size) const;

    bool needs_bake() const { return needs_bake_; }
    void mark_baked() { needs_bake_ = false; }

  private:
    std::optional<FontData> front_font_;
    std::set<FontSize> sizes_;
    std::map<FontSize, std::set<char32_t>> chars_;
    bool needs_bake_ = true;
};

}  // namespace platform
