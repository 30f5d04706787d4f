// The clips: the nineteen voice clips compiled into the program, which clips speak an
// utterance, and those clips joined into one RIFF/WAVE file in memory. Builds audio data only;
// playing it is playback.h's.
//
// The table's order: 0-9 the digits, 10 point, 11 negative, 12 plus, 13 minus, 14 times,
// 15 divide, 16 equals, 17 clear, 18 error. Each clip is a complete RIFF/WAVE file with a 44-byte
// header, and all share one format.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "calc/utterance.h"

namespace speech {

inline constexpr std::size_t CLIP_COUNT = 19;
inline constexpr std::size_t WAV_HEADER_SIZE = 44;

struct VoiceClip {
    std::span<const std::uint8_t> file;

    std::span<const std::uint8_t> samples() const { return file.subspan(WAV_HEADER_SIZE); }
    std::size_t data_length() const { return file.size() - WAV_HEADER_SIZE; }
};

extern const std::array<VoiceClip, CLIP_COUNT> VOICE_CLIPS;

using ClipIndex = std::size_t;
// Clips in playing order; an index may repeat.
using ClipList = std::vector<ClipIndex>;

// A result is read out character by character after the equals clip, never by place value.
// Never empty.
ClipList clips_for(const calc::Utterance& utterance);

// The first clip's header with its two sizes rewritten, then every clip's samples back to back.
// Reads no header but the first and checks no format.
// Empty only for an empty list. The buffer is allocated once at its final size.
std::vector<std::uint8_t> join_clips(std::span<const ClipIndex> clips);

// The same over any clip table (the embedded one above, or a test's).
std::vector<std::uint8_t> join_clips(std::span<const ClipIndex> clips,
                                     std::span<const VoiceClip> table);

}  // namespace speech
