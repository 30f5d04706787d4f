#include "window/frame_ui.h"

#include <imgui.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/widgets.h"
#include "speech/playback.h"
#include "window/credit_line.h"
#include "window/display_panel.h"
#include "window/key_grid.h"

namespace window {

namespace {

using platform::to_im_color;

constexpr ImGuiWindowFlags PANEL_FLAGS =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollWithMouse |
    ImGuiWindowFlags_NoNav;

Rect rect_of(ImVec2 min, ImVec2 max) {
    return {min.x, min.y, max.x, max.y};
}

// Extra room below the last item, on top of the layout's own spacing.
void add_space(float height) {
    const ImVec2 cursor = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos(ImVec2(cursor.x, cursor.y + height));
}

// --- the keys

// Paints one key: its look, a thin outline inside it, and its label centred.
void draw_key(platform::Context& context, Rect rect, std::string_view label, platform::Rgba fill,
              platform::Rgba label_color, bool pressed, bool hovered) {
    const KeyLook look = key_look(fill, rect, pressed, hovered);
    const ImVec2 min(look.rect.left, look.rect.top);
    const ImVec2 max(look.rect.right, look.rect.bottom);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled(min, max, to_im_color(look.fill), KEY_RADIUS);
    // A one-pixel stroke is centred half a pixel in, so that it lies wholly inside.
    draw->AddRect(ImVec2(min.x + 0.5F, min.y + 0.5F), ImVec2(max.x - 0.5F, max.y - 0.5F),
                  to_im_color(KEY_OUTLINE), KEY_RADIUS - 0.5F, 0, 1.0F);

    const float size = label_font_size(label);
    ImFont* font = context.font({size}, label);
    const ImVec2 extent =
        font->CalcTextSizeA(size, FLT_MAX, 0.0F, label.data(), label.data() + label.size());
    const ImVec2 centre((min.x + max.x) * 0.5F, (min.y + max.y) * 0.5F);
    draw->AddText(font, size, ImVec2(centre.x - extent.x * 0.5F, centre.y - extent.y * 0.5F),
                  to_im_color(label_color), label.data(), label.data() + label.size());
}

// The first cell of the top row: two half keys for the two switches, the card showing through
// the gap between them. Returns the key of the half clicked, the left one looked at first.
std::optional<calc::CalcKey> split_key(platform::Context& context, const CalculatorApp& app,
                                       const std::vector<calc::CalcKey>& held_keys, KeySize size) {
    const ImVec2 cell = ImGui::GetCursorScreenPos();
    ImGui::Dummy(ImVec2(size.width, size.height));  // hover only: the halves take the clicks
    const float half_width = (size.width - SWITCH_GAP) * 0.5F;
    const bool switch_on[] = {app.voice_enabled, app.arrow_clear};
    const Rect halves[] = {
        {cell.x, cell.y, cell.x + half_width, cell.y + size.height},
        {cell.x + size.width - half_width, cell.y, cell.x + size.width, cell.y + size.height},
    };

    std::optional<calc::CalcKey> clicked;
    for (std::size_t i = 0; i < SWITCH_HALVES.size(); ++i) {
        const SwitchHalf& half = SWITCH_HALVES[i];
        const Rect& r = halves[i];
        const platform::Interaction hit =
            platform::interact(half.id, ImVec2(r.left, r.top), ImVec2(r.right, r.bottom));
        draw_key(context, r, switch_on[i] ? half.label_on : half.label_off,
                 switch_on[i] ? half.fill_on : half.fill_off, DARK_LABEL,
                 hit.held_down || key_in(held_keys, half.key), hit.hovered);
        if (hit.clicked && !clicked) {
            clicked = half.key;
        }
    }
    return clicked;
}

// The grid alone: five rows of keys; returns the key clicked last in this frame, if any.
std::optional<calc::CalcKey> key_grid(platform::Context& context, const CalculatorApp& app,
                                      const std::vector<calc::CalcKey>& held_keys, KeySize size) {
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(GRID_SPACING, GRID_SPACING));
    std::optional<calc::CalcKey> clicked_key;
    const ImVec2 grid_origin = ImGui::GetCursorScreenPos();
    for (std::size_t row = 0; row < GRID_ROWS; ++row) {
        // Each row is placed exactly, not on the whole pixel the layout would round it to, so
        // that five rows fill the room they were sized for.
        ImGui::SetCursorScreenPos(ImVec2(
            grid_origin.x, grid_origin.y + static_cast<float>(row) * (size.height + GRID_SPACING)));
        ImGui::PushID(ROW_IDS[row].data(), ROW_IDS[row].data() + ROW_IDS[row].size());
        for (std::size_t column = 0; column < GRID_COLUMNS; ++column) {
            if (column > 0) {
                ImGui::SameLine();
            }
            const KeyCell& cell = KEY_GRID[row][column];
            if (row == 0 && column == 0) {
                if (auto half = split_key(context, app, held_keys, size)) {
                    clicked_key = half;
                }
                continue;
            }
            if (key_button(context, size, cell.label, cell.fill, cell.label_color,
                           key_in(held_keys, cell.key))) {
                clicked_key = cell.key;  // a later click wins
            }
        }
        ImGui::PopID();
    }
    ImGui::PopStyleVar();
    return clicked_key;
}

// --- the card

// Fills the card's inner area from the layout's cursor, which stands at its top-left corner.
void card_content(platform::Context& context, CalculatorApp& app,
                  const std::vector<calc::CalcKey>& held_keys, Rect inner) {
    credit_line(context, app.credit_info);
    add_space(SPACE_AFTER_CREDIT);
    draw_display(context, app.calculator, app.voice_enabled,
                 inner.right - ImGui::GetCursorScreenPos().x);
    add_space(SPACE_AFTER_DISPLAY);

    const ImVec2 cursor = ImGui::GetCursorScreenPos();
    const std::optional<calc::CalcKey> clicked_key = key_grid(
        context, app, held_keys, key_size(inner.right - cursor.x, inner.bottom - cursor.y));
    if (clicked_key) {
        press(app, *clicked_key, speech::speak);
    }
}

// The card in the room left at the layout's cursor, as large as its content plus its margins.
void draw_card(platform::Context& context, CalculatorApp& app,
               const std::vector<calc::CalcKey>& held_keys) {
    const ImVec2 outer_min = ImGui::GetCursorScreenPos();
    const ImVec2 room = ImGui::GetContentRegionAvail();
    const Rect inner = {outer_min.x + CARD_MARGIN, outer_min.y + CARD_MARGIN,
                        outer_min.x + room.x - CARD_MARGIN, outer_min.y + room.y - CARD_MARGIN};

    // The card's fill goes under its content, but its height is known only once the content
    // has been laid out.
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->ChannelsSplit(2);
    draw->ChannelsSetCurrent(1);
    ImGui::SetCursorScreenPos(ImVec2(inner.left, inner.top));
    ImGui::BeginGroup();
    card_content(context, app, held_keys, inner);
    ImGui::EndGroup();
    const float content_bottom = ImGui::GetItemRectMax().y;
    draw->ChannelsSetCurrent(0);
    draw->AddRectFilled(outer_min, ImVec2(outer_min.x + room.x, content_bottom + CARD_MARGIN),
                        to_im_color(CARD_FILL), CARD_RADIUS);
    draw->ChannelsMerge();
}

}  // namespace

bool key_button(platform::Context& context, KeySize size, std::string_view label,
                platform::Rgba fill, platform::Rgba label_color, bool held) {
    ImVec2 min;
    const platform::Interaction hit =
        platform::allocate_button(label, ImVec2(size.width, size.height), min);
    const Rect rect = rect_of(min, ImVec2(min.x + size.width, min.y + size.height));
    draw_key(context, rect, label, fill, label_color, hit.held_down || held, hit.hovered);
    return hit.clicked;
}

void frame_ui(CalculatorApp& app, platform::Context& context, KeypadProbe numpad_multiply_down) {
    const std::vector<calc::CalcKey> held_keys = collect_held_keys(context, numpad_multiply_down);
    // The toolkit sees no event for this key, so frames are asked for while it is down.
    if (numpad_multiply_down()) {
        context.request_repaint();
    }

    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(viewport->WorkPos);
    ImGui::SetNextWindowSize(viewport->WorkSize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(PANEL_MARGIN, PANEL_MARGIN));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0F);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0F);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, to_im_color(PANEL_FILL));
    ImGui::Begin("panel", nullptr, PANEL_FLAGS);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(3);
    draw_card(context, app, held_keys);
    ImGui::End();
}

}  // namespace window
