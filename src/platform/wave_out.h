// The waveform-audio output as the voice thread uses it: open the default device for a PCM
// format, prepare and write one block of samples, poll until it has played, then unprepare and
// close. One object is one device session. Reading WAV headers and the order of calls are the
// caller's job; each implementation only talks to its platform's audio API.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

namespace platform {

// The PCM format of a block, field for field as the Windows wave API takes it.
struct WaveFormat {
    std::uint16_t format_tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samples_per_sec = 0;
    std::uint32_t avg_bytes_per_sec = 0;
    std::uint16_t block_align = 0;
    std::uint16_t bits_per_sample = 0;

    bool operator==(const WaveFormat&) const = default;
};

inline constexpr std::uint16_t WAVE_FORMAT_PCM_TAG = 1;

class WaveOut {
  public:
    virtual ~WaveOut() = default;

    // Opens the default output device for the format, without a callback. False: nothing is
    // open and nothing needs closing.
    virtual bool open(const WaveFormat& format) = 0;
    // Registers the block to play. The bytes must stay alive and in place until unprepare().
    virtual bool prepare(const std::uint8_t* data, std::uint32_t length) = 0;
    // Starts playing the prepared block.
    virtual bool write() = 0;
    // Whether the written block has finished playing.
    virtual bool done() = 0;
    virtual void unprepare() = 0;
    virtual void close() = 0;
    // The pause between two looks at done(); a seam so tests can see the polling.
    virtual void sleep(std::chrono::milliseconds duration) {
        std::this_thread::sleep_for(duration);
    }
};

// A session on this platform's real audio output.
std::unique_ptr<WaveOut> make_system_wave_out();

}  // namespace platform
