/*
 * Each frame fills the whole display with PANEL_FILL on the background draw list, beneath every
 * window.
 */
#include "main/frame_ui.h"

#include <imgui.h>

namespace window {

void frame_ui(calc::CalculatorApp& /*app*/, platform::Context& /*context*/) {
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    ImGui::GetBackgroundDrawList()->AddRectFilled(
        ImVec2(0, 0), size, IM_COL32(PANEL_FILL.r, PANEL_FILL.g, PANEL_FILL.b, PANEL_FILL.a));
}

}  // namespace window
