#include "window/frame_ui.h"

#include <imgui.h>

#include "platform/widgets.h"
#include "window/central_content.h"

namespace window {

namespace {

using platform::to_im_color;

constexpr ImGuiWindowFlags PANEL_FLAGS =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollWithMouse |
    ImGuiWindowFlags_NoNav;

}  // namespace

void card_frame(platform::Context& context, CalculatorApp& app,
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
    central_content(context, app, held_keys, inner);
    ImGui::EndGroup();
    const float content_bottom = ImGui::GetItemRectMax().y;
    draw->ChannelsSetCurrent(0);
    draw->AddRectFilled(outer_min, ImVec2(outer_min.x + room.x, content_bottom + CARD_MARGIN),
                        to_im_color(CARD_FILL), CARD_RADIUS);
    draw->ChannelsMerge();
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
    card_frame(context, app, held_keys);
    ImGui::End();
}

}  // namespace window
