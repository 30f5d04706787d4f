// The font sizes the window draws at and, per size, the text it shows there, so that they are
// baked before the first frame instead of the whole of a CJK font. The texts are taken from
// the tables that draw them (key labels, indicators, operator signs, the error text).
#pragma once

#include <array>
#include <string_view>

#include "credit/credit_info.h"
#include "platform/context.h"
#include "platform/font_plan.h"

namespace window {

inline constexpr std::array<platform::FontSize, 11> WINDOW_FONT_SIZES = {{
    {10.0F},  // the expression line, smallest to largest
    {11.5F},
    {13.0F},  // also the voice indicator and long key labels
    {14.5F},
    {16.0F},
    {12.0F},  // the notice line
    {14.0F},  // two-character key labels
    {22.0F},  // one-character key labels
    {34.0F},  // the number, by its length
    {26.0F},
    {20.0F},
}};

// Declares every size above and, at each, the texts drawn at it.
void declare_window_fonts(platform::Context& context);

// Declares a notice's texts at the notice line's size.
void declare_credit_glyphs(platform::Context& context, const credit::CreditInfo& credit);

}  // namespace window
