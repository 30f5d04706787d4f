#include "window/credit_line.h"

#include <imgui.h>

#include <utility>

#include "credit/download_notice.h"
#include "platform/named_thread.h"
#include "platform/widgets.h"

namespace window {

namespace {

constexpr const char* CREDIT_THREAD_NAME = "credit-fetch";

}  // namespace

platform::Receiver<credit::CreditInfo> start_credit_fetch(platform::Context& context) {
    auto repaint = context.repaint_handle();
    auto [credit_tx, credit_rx] = platform::make_channel<credit::CreditInfo>();
    // On a failed start the closure, and with it the sender and the handle, is released.
    platform::start_detached_thread(
        CREDIT_THREAD_NAME, [tx = std::move(credit_tx), repaint = std::move(repaint)]() mutable {
            credit::run_credit_fetch(std::move(tx), std::move(repaint));
        });
    return std::move(credit_rx);
}

void credit_line(platform::Context& context, const credit::CreditInfo& info) {
    const platform::FontSize size = {CREDIT_FONT_SIZE};
    ImGui::PushFont(context.font(size, info.text));
    // The colour is the text's own, not the style's text colour.
    ImGui::PushStyleColor(ImGuiCol_Text, platform::to_im_color(CREDIT_TEXT_COLOR));
    ImGui::TextUnformatted(info.text.data(), info.text.data() + info.text.size());
    ImGui::PopStyleColor();
    // The gap holds between these two items only; what follows keeps the card's spacing.
    ImGui::SameLine(0.0F, CREDIT_GAP);
    platform::hyperlink(context, info.link, info.url, context.font(size, info.link),
                        CREDIT_FONT_SIZE, HYPERLINK_COLOR);
    ImGui::PopFont();
}

}  // namespace window
