#include "speech/speak.h"

#include <utility>

#include "speech/clips_for.h"
#include "speech/join_clips.h"
#include "speech/voice_thread.h"

namespace speech {

void speak(bool voice_enabled, std::optional<calc::Utterance> utterance) {
    speak_with(voice_enabled, std::move(utterance), [](std::vector<std::uint8_t> buffer) {
        // A voice that cannot start stays silent; the buffer is already released then.
        start_voice_thread(std::move(buffer));
    });
}

void speak_with(bool voice_enabled, std::optional<calc::Utterance> utterance,
                const VoiceStart& start_voice) {
    if (!utterance) {
        return;
    }
    const ClipList clips = clips_for(*utterance);
    // Read here, once: switching the voice off never cuts short what already plays.
    if (!voice_enabled) {
        return;
    }
    std::vector<std::uint8_t> buffer = join_clips(clips);
    if (buffer.empty()) {
        return;
    }
    start_voice(std::move(buffer));
}

}  // namespace speech
