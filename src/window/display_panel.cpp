/*
 * draw_display reserves the panel as a layout item, fills it and strokes an outline inside it,
 * then places three texts in the box inset from its edges. The expression is wrapped at the top,
 * with its size chosen by fit_expression measuring through the real font. The voice indicator sits
 * at the bottom left. The number sits at the bottom right, sized by its character count.
 */
#include "window/display_panel.h"

#include <imgui.h>

#include "platform/widgets.h"
#include "window/key_looks.h"

namespace window {

namespace {

using platform::to_im_color;

// Long results get smaller so that they stay inside the panel.
constexpr SizeStep NUMBER_SIZES[] = {{10, 34.0F}, {14, 26.0F}};
// This size applies once a number is longer than every step's limit.
constexpr float LONGEST_NUMBER_SIZE = 20.0F;

ImVec2 text_size(ImFont* font, float size, std::string_view text, float wrap = 0.0F) {
    return font->CalcTextSizeA(size, FLT_MAX, wrap, text.data(), text.data() + text.size());
}

void draw_expression(platform::Context& context, std::string_view expression, ImVec2 min,
                     ImVec2 max) {
    if (expression.empty()) {
        return;
    }
    const float wrap = max.x - min.x;
    // The room excludes BOTTOM_BAND, so the expression stays above the indicator and number row.
    // With the 108-high panel and insets of 8, the inner box is 92 high and the room is 52.
    const float room = (max.y - BOTTOM_BAND) - min.y;
    // The font is looked up for each size and for this text, so the font that is measured is the
    // same font that later draws.
    auto font_at = [&](float size) { return context.font({size}, expression); };
    const float size =
        fit_expression(room, [&](float s) { return text_size(font_at(s), s, expression, wrap).y; });
    // The expression is drawn with the same wrap width used to measure it, so the height checked
    // against the room equals the height painted.
    ImGui::GetWindowDrawList()->AddText(font_at(size), size, min, to_im_color(EXPRESSION_COLOR),
                                        expression.data(), expression.data() + expression.size(),
                                        wrap);
}

}  // namespace

float fit_expression(float room, const MeasureHeight& measure) {
    // Below 11 there is no smaller size left to try.
    constexpr float LAST_TRY = 11.0F;
    for (float size : EXPRESSION_SIZES) {
        // The size is measured before it is compared with LAST_TRY. The last size, 10, is at or
        // below LAST_TRY, so it is returned whatever it measures. With room 30 and heights 40, 35,
        // 32 and 29, four sizes are measured and 11.5 is returned.
        if (measure(size) <= room || size <= LAST_TRY) {
            return size;
        }
    }
    return EXPRESSION_SIZES.back();
}

float number_font_size(std::string_view display) {
    return size_by_length(NUMBER_SIZES, LONGEST_NUMBER_SIZE, display);
}

Rgba number_color(std::string_view display) {
    return display == calc::ERROR_TEXT ? ERROR_COLOR : NUMBER_COLOR;
}

std::string_view voice_indicator(bool voice_enabled) {
    return voice_enabled ? VOICE_ON_INDICATOR : VOICE_OFF_INDICATOR;
}

void draw_display(platform::Context& context, const calc::Calculator& calculator,
                  bool voice_enabled, float width) {
    const ImVec2 panel_min = ImGui::GetCursorScreenPos();
    // Claiming the space moves the layout's cursor below the panel, so the caller's added space
    // starts under it.
    ImGui::Dummy(ImVec2(width, DISPLAY_HEIGHT));  // hover only
    const ImVec2 panel_max = ImGui::GetItemRectMax();

    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled(panel_min, panel_max, to_im_color(DISPLAY_FILL), DISPLAY_RADIUS);
    // The stroke lies wholly inside: its centre line is half its width in.
    constexpr float HALF = DISPLAY_OUTLINE_WIDTH * 0.5F;
    // The radius shrinks by the same half-width, so the stroke's curve follows the fill's. With a
    // width of 2, the rectangle is inset by 1 and the radius is 9.
    draw->AddRect(ImVec2(panel_min.x + HALF, panel_min.y + HALF),
                  ImVec2(panel_max.x - HALF, panel_max.y - HALF), to_im_color(DISPLAY_OUTLINE),
                  DISPLAY_RADIUS - HALF, 0, DISPLAY_OUTLINE_WIDTH);

    const ImVec2 min(panel_min.x + DISPLAY_INSET_X, panel_min.y + DISPLAY_INSET_Y);
    const ImVec2 max(panel_max.x - DISPLAY_INSET_X, panel_max.y - DISPLAY_INSET_Y);
    draw_expression(context, calculator.expression, min, max);

    const std::string_view indicator = voice_indicator(voice_enabled);
    ImFont* indicator_font = context.font({INDICATOR_SIZE}, indicator);
    const ImVec2 indicator_size = text_size(indicator_font, INDICATOR_SIZE, indicator);
    // The indicator is bottom-aligned by its own measured height, so its base sits on the inset
    // box's bottom edge.
    draw->AddText(indicator_font, INDICATOR_SIZE, ImVec2(min.x, max.y - indicator_size.y),
                  to_im_color(EXPRESSION_COLOR), indicator.data(),
                  indicator.data() + indicator.size());

    // Never wrapped or clipped: a number wider than the box runs out past its left edge.
    const std::string_view number = calculator.display;
    const float number_size = number_font_size(number);
    ImFont* number_font = context.font({number_size}, number);
    const ImVec2 extent = text_size(number_font, number_size, number);
    // The number's right and bottom edges meet the inset box's corner, because its measured extent
    // is subtracted from max.
    draw->AddText(number_font, number_size, ImVec2(max.x - extent.x, max.y - extent.y),
                  to_im_color(number_color(number)), number.data(), number.data() + number.size());
}

}  // namespace window
