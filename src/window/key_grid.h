// The twenty cells of the key grid, row by row and left to right, and the two halves of the
// switch cell that opens the top row. Plain data: drawing and clicking are frame_ui's.
#pragma once

#include <array>
#include <string_view>

#include "calc/calc_key.h"
#include "platform/rgba.h"

namespace window {

using calc::CalcKey;
using calc::CalcKeyKind;
using calc::Op;
using platform::Rgba;

inline constexpr Rgba DARK_LABEL = {30, 48, 32, 255};
inline constexpr Rgba WHITE_LABEL = {255, 255, 255, 255};
inline constexpr Rgba EDIT_FILL = {176, 208, 180, 255};
inline constexpr Rgba CLEAR_FILL = {232, 120, 96, 255};
inline constexpr Rgba DIGIT_FILL = {238, 244, 232, 255};  // the digits and the point
inline constexpr Rgba OPERATOR_FILL = {255, 186, 52, 255};
inline constexpr Rgba EQUALS_FILL = {255, 132, 36, 255};
inline constexpr Rgba SWITCH_OFF_FILL = {140, 160, 140, 255};

struct KeyCell {
    std::string_view label;
    Rgba fill;
    Rgba label_color;
    CalcKey key;
};

inline constexpr std::size_t GRID_ROWS = 5;
inline constexpr std::size_t GRID_COLUMNS = 4;

// The first cell of the top row stands for the switch cell (`SWITCH_HALVES`); it is never
// drawn as a key of its own.
inline constexpr std::array<std::array<KeyCell, GRID_COLUMNS>, GRID_ROWS> KEY_GRID = {{
    {{
        {"", SWITCH_OFF_FILL, DARK_LABEL, calc::plain_key(CalcKeyKind::ToggleVoice)},
        {"\u9000\u683c", EDIT_FILL, DARK_LABEL, calc::plain_key(CalcKeyKind::Backspace)},  // 退格
        {"CE", EDIT_FILL, DARK_LABEL, calc::plain_key(CalcKeyKind::ClearEntry)},
        {"C", CLEAR_FILL, WHITE_LABEL, calc::plain_key(CalcKeyKind::Clear)},
    }},
    {{
        {"7", DIGIT_FILL, DARK_LABEL, calc::digit_key('7')},
        {"8", DIGIT_FILL, DARK_LABEL, calc::digit_key('8')},
        {"9", DIGIT_FILL, DARK_LABEL, calc::digit_key('9')},
        {"\u00f7", OPERATOR_FILL, DARK_LABEL, calc::op_key(Op::Div)},  // ÷
    }},
    {{
        {"4", DIGIT_FILL, DARK_LABEL, calc::digit_key('4')},
        {"5", DIGIT_FILL, DARK_LABEL, calc::digit_key('5')},
        {"6", DIGIT_FILL, DARK_LABEL, calc::digit_key('6')},
        {"\u00d7", OPERATOR_FILL, DARK_LABEL, calc::op_key(Op::Mul)},  // ×
    }},
    {{
        {"1", DIGIT_FILL, DARK_LABEL, calc::digit_key('1')},
        {"2", DIGIT_FILL, DARK_LABEL, calc::digit_key('2')},
        {"3", DIGIT_FILL, DARK_LABEL, calc::digit_key('3')},
        {"\u2212", OPERATOR_FILL, DARK_LABEL, calc::op_key(Op::Sub)},  // − (the minus sign)
    }},
    {{
        {"0", DIGIT_FILL, DARK_LABEL, calc::digit_key('0')},
        {".", DIGIT_FILL, DARK_LABEL, calc::plain_key(CalcKeyKind::Point)},
        {"=", EQUALS_FILL, WHITE_LABEL, calc::plain_key(CalcKeyKind::Equals)},
        {"\uff0b", OPERATOR_FILL, DARK_LABEL, calc::op_key(Op::Add)},  // ＋ (full width)
    }},
}};

// The ids of the rows, for the ids of what is drawn in them.
inline constexpr std::array<std::string_view, GRID_ROWS> ROW_IDS = {"top_row", "row_789", "row_456",
                                                                    "row_123", "row_0"};

// One half of the switch cell: its label and fill follow its switch.
struct SwitchHalf {
    std::string_view id;
    std::string_view label_on;
    std::string_view label_off;
    Rgba fill_on;
    Rgba fill_off;
    CalcKey key;
};

inline constexpr std::array<SwitchHalf, 2> SWITCH_HALVES = {{
    {"voice-half",
     "\u8bed\u97f3",
     "\u9759\u97f3",
     {255, 226, 96, 255},
     SWITCH_OFF_FILL,
     calc::plain_key(CalcKeyKind::ToggleVoice)},  // 语音 / 静音
    {"arrow-half",
     "\u65b9\u5411",
     "\u5411\u5173",
     {160, 220, 255, 255},
     SWITCH_OFF_FILL,
     calc::plain_key(CalcKeyKind::ToggleArrowClear)},  // 方向 / 向关
}};

// Between the two halves the card shows through.
inline constexpr float SWITCH_GAP = 3.0F;

}  // namespace window
