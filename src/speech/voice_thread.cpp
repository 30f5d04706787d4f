/*
 * Hands a joined buffer to a detached thread, which owns it and plays it through play_wav.
 */
#include "speech/voice_thread.h"

#include <utility>

#include "platform/named_thread.h"
#include "speech/play_wav.h"

namespace speech {

bool start_voice_thread(std::vector<std::uint8_t> buffer, WaveOutFactory make_wave_out) {
    return platform::start_detached_thread(
        VOICE_THREAD_NAME,
        [buffer = std::move(buffer), make_wave_out = std::move(make_wave_out)]() mutable {
            // Made on the voice thread, so each utterance has its own session.
            const std::unique_ptr<platform::WaveOut> wave_out = make_wave_out();
            play_wav(std::move(buffer), *wave_out);
        });
}

}  // namespace speech
