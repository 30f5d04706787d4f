// Where each announcement sits in the clip table; the digits 0 to 9 are clips 0 to 9. Only
// the numbering lives here: the clips themselves are in voice_clips.h.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace speech {

using ClipIndex = std::size_t;
// Clips in playing order; an index may repeat.
using ClipList = std::vector<ClipIndex>;

inline constexpr ClipIndex CLIP_POINT = 10;
inline constexpr ClipIndex CLIP_NEGATIVE = 11;
inline constexpr ClipIndex CLIP_EQUALS = 16;
inline constexpr ClipIndex CLIP_CLEAR = 17;
inline constexpr ClipIndex CLIP_ERROR = 18;

// Indexed by calc::Op: plus, minus, times, divide.
inline constexpr std::array<ClipIndex, 4> OP_CLIPS{12, 13, 14, 15};

}  // namespace speech
