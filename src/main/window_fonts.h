// The font sizes the window draws at and the characters it shows besides printable ASCII, so
// that they are baked before the first frame instead of the whole of a CJK font.
#pragma once

#include <array>
#include <string_view>

#include "platform/font_plan.h"

namespace window {

using platform::FontFamily;

inline constexpr std::array<platform::FontSize, 11> WINDOW_FONT_SIZES = {{
    {FontFamily::Proportional, 10.0F},  // the expression line, smallest to largest
    {FontFamily::Proportional, 11.5F},
    {FontFamily::Proportional, 13.0F},  // also the voice indicator and long key labels
    {FontFamily::Proportional, 14.5F},
    {FontFamily::Proportional, 16.0F},
    {FontFamily::Proportional, 12.0F},  // the notice line
    {FontFamily::Proportional, 14.0F},  // two-character key labels
    {FontFamily::Proportional, 22.0F},  // one-character key labels
    {FontFamily::Monospace, 34.0F},     // the number, by its length
    {FontFamily::Monospace, 26.0F},
    {FontFamily::Monospace, 20.0F},
}};

// Key labels, operator signs, switch labels, the voice indicator and the error text.
inline constexpr std::string_view WINDOW_GLYPHS =
    "\u9000\u683c"                          // 退格
    "\u00f7\u00d7\u2212\uff0b"              // ÷ × − ＋
    "\u8bed\u97f3\u9759\u65b9\u5411\u5173"  // 语音 静 方向 关
    "\u58f0"                                // 声
    "\u9519\u8bef";                         // 错误

}  // namespace window
