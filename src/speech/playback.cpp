#include "speech/playback.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <span>
#include <utility>

#include "platform/named_thread.h"
#include "speech/clips.h"

namespace speech {
namespace {

constexpr const char* VOICE_THREAD_NAME = "voice-clip";

// How often the thread looks whether the device has finished the block.
constexpr std::chrono::milliseconds DONE_POLL_INTERVAL{4};

constexpr std::size_t CHANNELS_OFFSET = 22;
constexpr std::size_t SAMPLE_RATE_OFFSET = 24;
constexpr std::size_t BITS_PER_SAMPLE_OFFSET = 34;

std::uint16_t read_u16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t read_u32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(bytes[offset]) |
           static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

// Bytes per frame, kept in 16 bits as the wave API holds it; never 0, which no device takes.
std::uint16_t block_align_for(std::uint16_t channels, std::uint16_t bits_per_sample) {
    constexpr std::uint32_t MAX_ALIGN = std::numeric_limits<std::uint16_t>::max();
    const std::uint32_t product = std::uint32_t{channels} * (bits_per_sample / 8u);
    return static_cast<std::uint16_t>(std::clamp<std::uint32_t>(product, 1, MAX_ALIGN));
}

// Waits without a time-out: a written block always finishes or the device reports done.
void wait_until_done(platform::WaveOut& wave_out) {
    while (!wave_out.done()) {
        wave_out.sleep(DONE_POLL_INTERVAL);
    }
}

// The PCM format played for a header's channel count, sample rate and bits per sample.
platform::WaveFormat wave_format_for(std::uint16_t channels, std::uint32_t samples_per_sec,
                                     std::uint16_t bits_per_sample) {
    const std::uint16_t block_align = block_align_for(channels, bits_per_sample);
    platform::WaveFormat format;
    format.format_tag = platform::WAVE_FORMAT_PCM_TAG;  // whatever the header says
    format.channels = channels;
    format.samples_per_sec = samples_per_sec;
    format.avg_bytes_per_sec = samples_per_sec * block_align;  // wraps, as 32-bit sums do
    format.block_align = block_align;
    format.bits_per_sample = bits_per_sample;
    return format;
}

}  // namespace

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

bool start_voice_thread(std::vector<std::uint8_t> buffer, WaveOutFactory make_wave_out) {
    return platform::start_detached_thread(
        VOICE_THREAD_NAME,
        [buffer = std::move(buffer), make_wave_out = std::move(make_wave_out)]() mutable {
            const std::unique_ptr<platform::WaveOut> wave_out = make_wave_out();
            play_wav(std::move(buffer), *wave_out);
        });
}

void play_wav(std::vector<std::uint8_t> buffer, platform::WaveOut& wave_out) {
    // The buffer lives to the end of this function, after the device is closed on every path.
    if (buffer.size() <= WAV_HEADER_SIZE) {
        return;
    }
    const std::span<const std::uint8_t> header(buffer.data(), WAV_HEADER_SIZE);
    const std::uint32_t samples_per_sec = read_u32(header, SAMPLE_RATE_OFFSET);
    if (samples_per_sec == 0) {
        return;
    }
    const platform::WaveFormat format =
        wave_format_for(read_u16(header, CHANNELS_OFFSET), samples_per_sec,
                        read_u16(header, BITS_PER_SAMPLE_OFFSET));
    if (!wave_out.open(format)) {
        return;
    }
    const auto data_length = static_cast<std::uint32_t>(buffer.size() - WAV_HEADER_SIZE);
    if (!wave_out.prepare(buffer.data() + WAV_HEADER_SIZE, data_length)) {
        wave_out.close();
        return;
    }
    if (!wave_out.write()) {
        wave_out.unprepare();
        wave_out.close();
        return;
    }
    wait_until_done(wave_out);
    wave_out.unprepare();
    wave_out.close();
}

}  // namespace speech
