// Starts the detached "voice-clip" thread that plays one joined buffer and ends. The thread
// owns the buffer and its own wave-output session; nothing is shared with the caller.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/wave_out.h"

namespace speech {

inline constexpr const char* VOICE_THREAD_NAME = "voice-clip";

using WaveOutFactory = std::function<std::unique_ptr<platform::WaveOut>()>;

// False when no thread could be started; the buffer has then been released.
bool start_voice_thread(std::vector<std::uint8_t> buffer,
                        WaveOutFactory make_wave_out = platform::make_system_wave_out);

}  // namespace speech
