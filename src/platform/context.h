// What the application's creator and its two per-frame hooks get from the window shell: this
// frame's input events and the keys held, the keyboard focus, repaint requests, fonts by
// size, the clear colour, and opening a link. Drawing itself is plain Dear ImGui, with its
// own style.
// The shell fills the input and bakes the fonts the hooks asked for, building a frame again
// before it is shown when it drew fonts not baked yet; the hooks only read and ask.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font_atlas.h"
#include "platform/font_plan.h"
#include "platform/input_event.h"
#include "platform/repaint.h"
#include "platform/rgba.h"

namespace platform {

class Context {
  public:
    // `repaint` wakes the shell's loop; it may be empty where nothing is to be woken.
    explicit Context(std::shared_ptr<RepaintHandle> repaint);

    // --- input: this frame's events in the order they happened, and the keys held now
    std::span<const InputEvent> events() const { return events_; }
    bool key_down(Key key) const { return held_.contains(key); }
    Modifiers modifiers() const { return modifiers_; }

    // --- keyboard focus: takes it from whichever widget holds it, if one does
    void drop_keyboard_focus();

    // --- repaints: another frame soon (UI thread), or a handle for other threads
    void request_repaint();
    std::shared_ptr<RepaintHandle> repaint_handle() const { return repaint_; }

    // --- fonts
    void set_front_font(FontData font);
    // The font baked for that size, to measure and draw `text` with. The size and
    // the text's characters are recorded: what is not baked yet is baked before the frame is
    // shown, the frame being drawn again (build_frame). Until then the nearest baked size
    // stands in, and a character missing from it is drawn as the fallback glyph.
    ImFont* font(FontSize size, std::string_view text);
    const FontPlan& font_plan() const { return font_plan_; }

    // --- what the window is cleared to before each frame is drawn (black until set)
    void set_clear_color(Rgba color) { clear_color_ = color; }
    Rgba clear_color() const { return clear_color_; }

    // --- the system's web browser
    void open_url(const std::string& url) const;
    // Stands in for the browser (tests); an empty opener restores the system's.
    using UrlOpener = std::function<void(const std::string& url)>;
    void set_url_opener(UrlOpener opener) { url_opener_ = std::move(opener); }

    // --- for the shell
    void begin_frame_input(std::vector<InputEvent> events, const HeldKeys& held,
                           Modifiers modifiers);
    bool fonts_need_bake() const { return font_plan_.needs_bake(); }
    // Builds a frame with `build` (the toolkit's NewFrame, the hooks, its Render) and, while
    // that drew a size or a character not baked yet, bakes with `bake` and builds the frame
    // again, so that the frame kept shows neither a stand-in size nor the fallback glyph. A
    // rebuild gets no events and the toolkit's input exactly as it was (no new click), so no
    // input acts twice. Returns how many times the frame was built.
    int build_frame(const std::function<void()>& build, const std::function<void()>& bake);
    // The display's pixels per logical pixel: fonts are baked that much larger, so that text
    // is drawn at the display's resolution instead of stretched.
    void set_display_scale(float scale) { display_scale_ = scale; }
    void bake_fonts_into(ImFontAtlas& atlas);
    bool take_repaint_request();

  private:
    void record_text(FontSize size, std::string_view text);

    std::shared_ptr<RepaintHandle> repaint_;
    std::vector<InputEvent> events_;
    HeldKeys held_;
    Modifiers modifiers_;
    FontPlan font_plan_;
    BakedFonts baked_fonts_;
    GlyphRanges glyph_ranges_;
    float display_scale_ = 1.0F;
    Rgba clear_color_;
    bool repaint_requested_ = false;
    UrlOpener url_opener_;
};

}  // namespace platform
