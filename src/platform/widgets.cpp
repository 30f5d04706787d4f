/*
 * Builds clickable items from Dear ImGui's internal item calls. Each public function registers an
 * item with ItemAdd, then runs it through behave, which wraps ButtonBehavior and also recovers the
 * pointer button used. interact and allocate_button count a click only for the primary button.
 * hyperlink also lays out, draws and underlines its caption and passes its link to the Context.
 */
#include "platform/widgets.h"

#include <imgui_internal.h>

namespace platform {

namespace {

constexpr ImGuiButtonFlags ANY_POINTER_BUTTON = ImGuiButtonFlags_MouseButtonMask_;

ImGuiID id_of(std::string_view id) {
    // The id is passed as a range, so the view need not be NUL-terminated.
    return ImGui::GetCurrentWindow()->GetID(id.data(), id.data() + id.size());
}

// The button that pressed an item is known only while the item is active, so it is read before
// the release, which makes the item inactive.
Interaction behave(const ImRect& bb, ImGuiID id, ImGuiButtonFlags buttons, int& button) {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    button = g.ActiveId == id ? g.ActiveIdMouseButton : -1;
    Interaction result;
    const bool released = ImGui::ButtonBehavior(bb, id, &result.hovered, &result.held_down,
                                                buttons | ImGuiButtonFlags_NoNavFocus);
    // The item was not active before this call, so no button was recorded. A left-button release
    // is then taken as the one that clicked.
    if (button < 0 && released) {
        button = ImGui::IsMouseReleased(ImGuiMouseButton_Left) ? ImGuiMouseButton_Left : -1;
    }
    result.clicked = released;
    return result;
}

}  // namespace

Interaction interact(std::string_view id, ImVec2 min, ImVec2 max) {
    const ImRect bb(min, max);
    const ImGuiID item = id_of(id);
    // A clipped item yields an all-false Interaction.
    if (!ImGui::ItemAdd(bb, item)) {
        return {};
    }
    int button = -1;
    Interaction result = behave(bb, item, ANY_POINTER_BUTTON, button);
    result.clicked = result.clicked && button == ImGuiMouseButton_Left;
    return result;
}

Interaction allocate_button(std::string_view id, ImVec2 size, ImVec2& min) {
    min = ImGui::GetCursorScreenPos();
    const ImVec2 max(min.x + size.x, min.y + size.y);
    // The cursor moves past the rectangle only after its corner has been read.
    ImGui::ItemSize(size);
    return interact(id, min, max);
}

ImU32 to_im_color(Rgba color) {
    return IM_COL32(color.r, color.g, color.b, color.a);
}

bool hyperlink(Context& context, std::string_view caption, const std::string& url, ImFont* font,
               float size, Rgba color) {
    const char* begin = caption.data();
    const char* end = begin + caption.size();
    const ImVec2 text = font->CalcTextSizeA(size, FLT_MAX, 0.0F, begin, end);
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImRect bb(min, ImVec2(min.x + text.x, min.y + text.y));
    // The room is taken before ItemAdd, so a clipped link still keeps its place in the layout.
    ImGui::ItemSize(text);
    const ImGuiID id = id_of(caption);
    if (!ImGui::ItemAdd(bb, id)) {
        return false;
    }
    int button = -1;
    // Left and middle can both press the link, and a release of either counts as a click.
    const Interaction link = behave(
        bb, id, ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonMiddle, button);
    if (link.hovered) {
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    }
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImU32 ink = to_im_color(color);
    draw->AddText(font, size, min, ink, begin, end);
    // One pixel along the bottom of the glyphs, whether or not the pointer is on the link.
    draw->AddRectFilled(ImVec2(bb.Min.x, bb.Max.y - 1.0F), bb.Max, ink);
    if (link.clicked) {
        context.open_url(url);
    }
    return link.clicked;
}

}  // namespace platform
