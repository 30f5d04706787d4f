// What is to be spoken after a key. The engine names it; speech output turns it into clips.
#pragma once

#include <string>

#include "calc/op.h"

namespace calc {

enum class UtteranceKind { Digit, Point, Op, Result, Clear, Error };

struct Utterance {
    UtteranceKind kind = UtteranceKind::Clear;
    char digit = '0';  // for Digit
    Op op = Op::Add;   // for Op
    std::string text;  // for Result: the display text after "="

    bool operator==(const Utterance&) const = default;
};

inline Utterance digit_utterance(char ch) {
    return {UtteranceKind::Digit, ch, Op::Add, {}};
}
inline Utterance op_utterance(Op op) {
    return {UtteranceKind::Op, '0', op, {}};
}
inline Utterance result_utterance(std::string text) {
    return {UtteranceKind::Result, '0', Op::Add, std::move(text)};
}
inline Utterance plain_utterance(UtteranceKind kind) {
    return {kind, '0', Op::Add, {}};
}

}  // namespace calc
