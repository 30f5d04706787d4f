#include "window/credit_line.h"

#include <imgui.h>

#include "platform/widgets.h"

namespace window {

void credit_line(platform::Context& context, const credit::CreditInfo& info) {
    ImFont* font = context.font({platform::FontFamily::Proportional, CREDIT_FONT_SIZE});
    ImGui::PushFont(font);
    // The colour is the text's own, not the style's text colour.
    ImGui::PushStyleColor(ImGuiCol_Text, platform::to_im_color(CREDIT_TEXT_COLOR));
    ImGui::TextUnformatted(info.text.data(), info.text.data() + info.text.size());
    ImGui::PopStyleColor();
    // The gap holds between these two items only; what follows keeps the card's spacing.
    ImGui::SameLine(0.0F, CREDIT_GAP);
    platform::hyperlink(context, info.link, info.url, font, CREDIT_FONT_SIZE, CREDIT_LINK_COLOR);
    ImGui::PopFont();
}

}  // namespace window
