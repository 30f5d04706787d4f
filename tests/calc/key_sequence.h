// Turns a key sequence written as text ("1+2*3=", "12x34CE+5=") into engine keys, so that case
// tables read like the keys a user presses. '*' and 'x' are times, '/' divide, '-' minus,
// 'B' Backspace, "CE" ClearEntry, 'C' Clear.
#pragma once

#include <string_view>
#include <vector>

#include "calc/calc_key.h"

namespace calc::test {

inline std::vector<CalcKey> keys(std::string_view text) {
    std::vector<CalcKey> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            out.push_back(digit_key(c));
        } else if (c == '.') {
            out.push_back(plain_key(CalcKeyKind::Point));
        } else if (c == '+') {
            out.push_back(op_key(Op::Add));
        } else if (c == '-') {
            out.push_back(op_key(Op::Sub));
        } else if (c == '*' || c == 'x') {
            out.push_back(op_key(Op::Mul));
        } else if (c == '/') {
            out.push_back(op_key(Op::Div));
        } else if (c == '=') {
            out.push_back(plain_key(CalcKeyKind::Equals));
        } else if (c == 'B') {
            out.push_back(plain_key(CalcKeyKind::Backspace));
        } else if (c == 'C' && i + 1 < text.size() && text[i + 1] == 'E') {
            out.push_back(plain_key(CalcKeyKind::ClearEntry));
            ++i;
        } else if (c == 'C') {
            out.push_back(plain_key(CalcKeyKind::Clear));
        }
    }
    return out;
}

}  // namespace calc::test
