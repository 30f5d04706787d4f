// Speaks an utterance without waiting for it: picks its clips, joins them and hands the buffer
// to a voice thread of its own. Keeps no state; overlapping utterances play over each other.
// Reads the voice switch once per call and never reports anything back.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "calc/calculator_app.h"
#include "calc/utterance.h"

namespace speech {

// Takes a joined buffer over and plays it somewhere else.
using VoiceStart = std::function<void(std::vector<std::uint8_t>)>;

// What the key handler calls: only the application's voice switch is read.
void speak(const calc::CalculatorApp& app, std::optional<calc::Utterance> utterance);

void speak(bool voice_enabled, std::optional<calc::Utterance> utterance);

// The same, with the hand-off to playback given by the caller (tests watch it here).
void speak(bool voice_enabled, std::optional<calc::Utterance> utterance,
           const VoiceStart& start_voice);

}  // namespace speech
