// Plays one in-memory RIFF/WAVE file to the end on the calling thread, through a wave-output
// session, and releases the buffer. Reads only the channel count, sample rate and sample size
// from the header; every failure is silent and leaves nothing open.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/wave_out.h"

namespace speech {

// How often the thread looks whether the device has finished the block.
inline constexpr std::chrono::milliseconds DONE_POLL_INTERVAL{4};

// The PCM format played for a header's channel count, sample rate and bits per sample.
platform::WaveFormat wave_format_for(std::uint16_t channels, std::uint32_t samples_per_sec,
                                     std::uint16_t bits_per_sample);

void play_wav(std::vector<std::uint8_t> buffer, platform::WaveOut& wave_out);

}  // namespace speech
