#include "platform/context.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>
#include <utility>

namespace platform {

namespace {

// A rebuild nearly always draws what the first build asked for; its layout may pick another
// size once the fonts are right (the expression line), hence a third try. Whatever is still
// missing after that shows on the next frame, which the plan asks for.
constexpr int MAX_FRAME_BUILDS = 3;
// The toolkit wants time to pass between two frames; a rebuild is the same moment.
constexpr float REBUILD_DELTA_TIME = 1e-6F;

}  // namespace

Context::Context(std::shared_ptr<RepaintHandle> repaint) : repaint_(std::move(repaint)) {}

void Context::drop_keyboard_focus() {
    ImGuiContext* imgui = ImGui::GetCurrentContext();
    if (imgui == nullptr) {
        return;
    }
    // Two things hold the keyboard in Dear ImGui: a text field being edited (the active id)
    // and the focused item of keyboard navigation, which a click also sets.
    if (imgui->ActiveId != 0 && imgui->ActiveId == imgui->InputTextState.ID) {
        ImGui::ClearActiveID();
    }
    imgui->NavId = 0;
    imgui->NavDisableHighlight = true;
}

void Context::request_repaint() {
    repaint_requested_ = true;
}

void Context::set_front_font(FontData font) {
    font_plan_.set_front_font(std::move(font));
    request_repaint();
}

void Context::record_text(FontSize size, std::string_view text) {
    // The size on its own too: text that is not UTF-8 records no characters.
    const bool new_size = font_plan_.use_size(size);
    if (font_plan_.use_text(size, text) || new_size) {
        request_repaint();
    }
}

ImFont* Context::font(FontSize size, std::string_view text) {
    record_text(size, text);
    if (const auto baked = baked_fonts_.find(size); baked != baked_fonts_.end()) {
        return baked->second;
    }
    ImFont* nearest = nullptr;
    float best = 0.0F;
    for (const auto& [baked_size, font] : baked_fonts_) {
        const float distance = std::fabs(baked_size.pixels - size.pixels);
        if (nearest == nullptr || distance < best) {
            nearest = font;
            best = distance;
        }
    }
    if (nearest == nullptr && ImGui::GetCurrentContext() != nullptr) {
        nearest = ImGui::GetFont();
    }
    return nearest;
}

void Context::open_url(const std::string& url) const {
    if (url_opener_) {
        url_opener_(url);
        return;
    }
    // Failures (no browser, no desktop) are the browser's business, not the window's.
    SDL_OpenURL(url.c_str());
}

void Context::begin_frame_input(std::vector<InputEvent> events, const HeldKeys& held,
                                Modifiers modifiers) {
    events_ = std::move(events);
    held_ = held;
    modifiers_ = modifiers;
}

void Context::bake_fonts_into(ImFontAtlas& atlas) {
    baked_fonts_ = bake_fonts(font_plan_, atlas, glyph_ranges_, display_scale_);
    font_plan_.mark_baked();
}

int Context::build_frame(const std::function<void()>& build, const std::function<void()>& bake) {
    build();
    int builds = 1;
    while (font_plan_.needs_bake() && builds < MAX_FRAME_BUILDS) {
        bake();
        events_.clear();
        // The same instant again: the toolkit's input is left as the first build saw it, so the
        // pointer's buttons show no change and nothing is clicked twice.
        ImGuiIO& io = ImGui::GetIO();
        const float delta = std::exchange(io.DeltaTime, REBUILD_DELTA_TIME);
        build();
        io.DeltaTime = delta;
        ++builds;
    }
    return builds;
}

bool Context::take_repaint_request() {
    return std::exchange(repaint_requested_, false);
}

}  // namespace platform
