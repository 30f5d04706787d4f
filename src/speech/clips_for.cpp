#include "speech/clips_for.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "calc/arithmetic.h"
#include "calc/calculator.h"

namespace speech {
namespace {

constexpr ClipIndex CLIP_ZERO = 0;

// The clip of one character of a result text; anything else (white space, letters, the
// operator minus sign) is not spoken.
constexpr std::optional<ClipIndex> result_char_clip(char ch) {
    if (calc::is_digit(ch)) {
        return static_cast<ClipIndex>(ch - '0');
    }
    if (ch == '.') {
        return CLIP_POINT;
    }
    if (ch == '-') {
        return CLIP_NEGATIVE;
    }
    return std::nullopt;
}

void append_result_clips(std::string_view text, ClipList& clips) {
    if (text == calc::ERROR_TEXT) {
        clips.push_back(CLIP_ERROR);
        return;
    }
    const std::size_t before = clips.size();
    for (char ch : text) {
        if (const std::optional<ClipIndex> clip = result_char_clip(ch)) {
            clips.push_back(*clip);
        }
    }
    // A result with nothing speakable still says something after "equals".
    if (clips.size() == before) {
        clips.push_back(CLIP_ZERO);
    }
}

}  // namespace

ClipList clips_for(const calc::Utterance& utterance) {
    switch (utterance.kind) {
        case calc::UtteranceKind::Digit:
            return {calc::is_digit(utterance.digit) ? static_cast<ClipIndex>(utterance.digit - '0')
                                                    : CLIP_ZERO};
        case calc::UtteranceKind::Point:
            return {CLIP_POINT};
        case calc::UtteranceKind::Op:
            return {OP_CLIPS[static_cast<std::size_t>(utterance.op)]};
        case calc::UtteranceKind::Result: {
            ClipList clips{CLIP_EQUALS};
            append_result_clips(utterance.text, clips);
            return clips;
        }
        case calc::UtteranceKind::Clear:
            return {CLIP_CLEAR};
        case calc::UtteranceKind::Error:
            return {CLIP_ERROR};
    }
    std::abort();  // not an utterance kind: a broken invariant
}

}  // namespace speech
