// Checks of what a real audio output played, for the tests that capture a device's output in a
// file (SDL's disk driver on Linux, an ALSA file device under Wine): reading the capture,
// comparing it with a WAV buffer, and a real session that reports when it has ended.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/wave_out.h"
#include "recording_wave_out.h"

namespace speech_test {

inline std::vector<std::uint8_t> read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline bool all_zero(std::vector<std::uint8_t>::const_iterator first,
                     std::vector<std::uint8_t>::const_iterator last) {
    return std::all_of(first, last, [](std::uint8_t byte) { return byte == 0; });
}

// A device may play silence while it waits for its first block, so the samples may start a few
// buffers in (rarely: only when the thread is slow between opening and writing); apart from
// that the capture must be silence, then the samples exactly, then silence.
inline void expect_played_exactly(const std::vector<std::uint8_t>& played,
                                  const std::vector<std::uint8_t>& wav) {
    const std::vector<std::uint8_t> samples(wav.begin() + 44, wav.end());
    const auto first_sound =
        std::find_if(samples.begin(), samples.end(), [](std::uint8_t byte) { return byte != 0; });
    ASSERT_NE(first_sound, samples.end()) << "test buffer has no sound to find";
    const auto played_sound =
        std::find_if(played.begin(), played.end(), [](std::uint8_t byte) { return byte != 0; });
    const std::ptrdiff_t start = (played_sound - played.begin()) - (first_sound - samples.begin());
    ASSERT_GE(start, 0) << "less silence before the sound than the buffer has";
    EXPECT_EQ(start % 2, 0) << "samples played from the middle of a sample";
    ASSERT_GE(played.size(), start + samples.size());

    const auto played_samples = played.begin() + start;
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), played_samples))
        << "the played samples differ from the buffer's";
    EXPECT_TRUE(
        all_zero(played_samples + static_cast<std::ptrdiff_t>(samples.size()), played.end()))
        << "something other than silence follows the samples";
}

// Wraps the real session so the test learns when the detached voice thread is through with it.
class ObservedWaveOut final : public platform::WaveOut {
  public:
    explicit ObservedWaveOut(std::shared_ptr<WaveOutJournal> journal)
        : real_(platform::make_system_wave_out()), journal_(std::move(journal)) {}
    ~ObservedWaveOut() override {
        real_.reset();
        std::lock_guard lock(journal_->mutex);
        journal_->ended = true;
        journal_->changed.notify_all();
    }
    bool open(const platform::WaveFormat& format) override { return real_->open(format); }
    bool prepare(const std::uint8_t* data, std::uint32_t length) override {
        return real_->prepare(data, length);
    }
    bool write() override { return real_->write(); }
    bool done() override { return real_->done(); }
    void unprepare() override { real_->unprepare(); }
    void close() override { real_->close(); }

  private:
    std::unique_ptr<platform::WaveOut> real_;
    std::shared_ptr<WaveOutJournal> journal_;
};

}  // namespace speech_test
