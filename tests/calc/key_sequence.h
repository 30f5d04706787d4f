// Turns a key sequence written as text ("1+2*3=", "12x34CE+5=") into engine keys, so that case
// tables read like the keys a user presses. '*' and 'x' are times, '/' divide, '-' minus,
// 'B' Backspace, "CE" ClearEntry, 'C' Clear.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/arithmetic.h"
#include "calc/calc_key.h"

namespace calc::test {

inline std::vector<CalcKey> keys(std::string_view text) {
    std::vector<CalcKey> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (is_digit(c)) {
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

// A test name for a key sequence, made of the same letters: "12x34CE+5=" is
// "12_times_34_ce_plus_5_equals"; no keys at all is "no_keys".
inline std::string sequence_name(std::string_view text) {
    struct Word {
        std::string_view keys;
        std::string_view word;
    };
    constexpr Word WORDS[] = {{"CE", "ce"},   {".", "point"}, {"+", "plus"},   {"-", "minus"},
                              {"*", "times"}, {"x", "times"}, {"/", "divide"}, {"=", "equals"},
                              {"B", "back"},  {"C", "clear"}};
    std::string name;
    bool in_number = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (is_digit(c)) {
            if (!in_number && !name.empty()) {
                name += '_';
            }
            name += c;
            in_number = true;
            ++i;
            continue;
        }
        in_number = false;
        std::string_view word = "other";
        std::size_t taken = 1;
        for (const Word& w : WORDS) {
            if (text.substr(i).starts_with(w.keys)) {
                word = w.word;
                taken = w.keys.size();
                break;
            }
        }
        if (!name.empty()) {
            name += '_';
        }
        name += word;
        i += taken;
    }
    return name.empty() ? "no_keys" : name;
}

}  // namespace calc::test
