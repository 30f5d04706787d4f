// Playback: speaks an utterance without waiting for it (its clips joined, then handed to a
// detached "voice-clip" thread of its own that owns the buffer and its own wave-output session),
// and plays one in-memory RIFF/WAVE file to the end through the platform's wave output. Keeps no
// state: overlapping utterances play over each other. Reads the voice switch once per call and
// never reports anything back; every failure is silent and leaves nothing open.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "calc/utterance.h"
#include "platform/wave_out.h"

namespace speech {

// What the window hands to `press`: plays on a voice thread of its own.
void speak(bool voice_enabled, std::optional<calc::Utterance> utterance);

// Takes a joined buffer over and plays it somewhere else.
using VoiceStart = std::function<void(std::vector<std::uint8_t>)>;

// The same, with the hand-off to playback given by the caller (tests watch it here).
void speak_with(bool voice_enabled, std::optional<calc::Utterance> utterance,
                const VoiceStart& start_voice);

using WaveOutFactory = std::function<std::unique_ptr<platform::WaveOut>()>;

// False when no thread could be started; the buffer has then been released.
bool start_voice_thread(std::vector<std::uint8_t> buffer,
                        WaveOutFactory make_wave_out = platform::make_system_wave_out);

// Reads only the channel count, sample rate and sample size from the header.
void play_wav(std::vector<std::uint8_t> buffer, platform::WaveOut& wave_out);

}  // namespace speech
