// Joins listed clips into one RIFF/WAVE file in memory: the first clip's header with its two
// sizes rewritten, then every clip's samples back to back. Reads no header but the first and
// checks no format: all clips share one.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "speech/clip_indices.h"
#include "speech/voice_clips.h"

namespace speech {

// Empty only for an empty list. The buffer is allocated once at its final size.
std::vector<std::uint8_t> join_clips(std::span<const ClipIndex> clips);

// The same over any clip table (the embedded one above, or a test's).
std::vector<std::uint8_t> join_clips(std::span<const ClipIndex> clips,
                                     std::span<const VoiceClip> table);

}  // namespace speech
