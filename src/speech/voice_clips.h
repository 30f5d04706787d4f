// The nineteen voice clips compiled into the program, indexed as the clip table gives them:
// 0-9 the digits, 10 point, 11 negative, 12 plus, 13 minus, 14 times, 15 divide, 16 equals,
// 17 clear, 18 error. Each is a complete RIFF/WAVE file with a 44-byte header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace speech {

inline constexpr std::size_t CLIP_COUNT = 19;
inline constexpr std::size_t WAV_HEADER_SIZE = 44;

struct VoiceClip {
    std::span<const std::uint8_t> file;

    std::span<const std::uint8_t> samples() const { return file.subspan(WAV_HEADER_SIZE); }
    std::size_t data_length() const { return file.size() - WAV_HEADER_SIZE; }
};

extern const std::array<VoiceClip, CLIP_COUNT> VOICE_CLIPS;

}  // namespace speech
