// Speaks an utterance without waiting for it: picks its clips, joins them and hands the buffer
// to a voice thread of its own. Keeps no state; overlapping utterances play over each other.
// Reads the voice switch once per call and never reports anything back.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "calc/utterance.h"

namespace speech {

// Takes a joined buffer over and plays it somewhere else.
using VoiceStart = std::function<void(std::vector<std::uint8_t>)>;

// What the window hands to `press`: plays on a voice thread of its own.
void speak(bool voice_enabled, std::optional<calc::Utterance> utterance);

// The same, with the hand-off to playback given by the caller (tests watch it here).
void speak_with(bool voice_enabled, std::optional<calc::Utterance> utterance,
                const VoiceStart& start_voice);

}  // namespace speech
