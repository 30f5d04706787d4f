// One key as the engine takes it, whether it came from the mouse or the keyboard.
#pragma once

#include "calc/op.h"

namespace calc {

enum class CalcKeyKind {
    Digit,
    Point,
    Op,
    Equals,
    Clear,
    ClearEntry,
    Backspace,
    ToggleVoice,
    ToggleArrowClear,
};

struct CalcKey {
    CalcKeyKind kind = CalcKeyKind::Clear;
    char digit = '0';  // for Digit: '0' to '9'
    Op op = Op::Add;   // for Op

    bool operator==(const CalcKey&) const = default;
};

constexpr CalcKey digit_key(char ch) {
    return {CalcKeyKind::Digit, ch, Op::Add};
}
constexpr CalcKey op_key(Op op) {
    return {CalcKeyKind::Op, '0', op};
}
constexpr CalcKey plain_key(CalcKeyKind kind) {
    return {kind, '0', Op::Add};
}

}  // namespace calc
