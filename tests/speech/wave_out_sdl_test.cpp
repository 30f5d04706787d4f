// The SDL wave output against SDL's disk audio driver, which writes what a device plays to a
// file in real time: the exact samples from byte 0, then silence up to the device's buffer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "calc/utterance.h"
#include "case_name.h"
#include "platform/wave_out.h"
#include "recording_wave_out.h"
#include "speech/clips_for.h"
#include "speech/join_clips.h"
#include "speech/play_wav.h"
#include "speech/voice_thread.h"
#include "wav_fixture.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

// Must run before SDL's audio starts in this process: the driver is chosen once.
std::string use_disk_audio(const std::string& file_name) {
    // The process id keeps parallel runs (plain and sanitizer builds) apart.
    const std::string path = testing::TempDir() + std::to_string(getpid()) + "_" + file_name;
    std::remove(path.c_str());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    return path;
}

Bytes read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool all_zero(Bytes::const_iterator first, Bytes::const_iterator last) {
    return std::all_of(first, last, [](std::uint8_t byte) { return byte == 0; });
}

// The device plays silence while it waits for its first block, so the samples may start a few
// buffers in (rarely: only when the thread is slow between opening and writing); apart from
// that the file must be silence, then the samples exactly, then silence.
void expect_played_exactly(const Bytes& played, const Bytes& wav) {
    const Bytes samples(wav.begin() + 44, wav.end());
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

Bytes result_hundred() {
    return speech::join_clips(speech::clips_for(calc::result_utterance("100")));
}

TEST(SdlWaveOutTest, PlaysEverySampleToTheEnd) {
    const std::string path = use_disk_audio("speech_sdl_play.raw");
    // Half a second of voice-format audio: long enough that stopping early shows.
    const Bytes wav =
        speech_test::make_wav(speech_test::WavFields{}, speech_test::sample_bytes(22050, 3));
    const std::unique_ptr<platform::WaveOut> wave_out = platform::make_system_wave_out();

    speech::play_wav(wav, *wave_out);

    expect_played_exactly(read_file(path), wav);
}

// Wraps the real session so the test learns when the detached voice thread is through with it.
class ObservedWaveOut final : public platform::WaveOut {
  public:
    explicit ObservedWaveOut(std::shared_ptr<speech_test::WaveOutJournal> journal)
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
    std::shared_ptr<speech_test::WaveOutJournal> journal_;
};

TEST(SdlWaveOutTest, VoiceThreadPlaysTheBufferThroughSdl) {
    const std::string path = use_disk_audio("speech_sdl_thread.raw");
    const Bytes wav = result_hundred();
    auto journal = std::make_shared<speech_test::WaveOutJournal>();

    ASSERT_TRUE(speech::start_voice_thread(
        wav, [journal] { return std::make_unique<ObservedWaveOut>(journal); }));
    ASSERT_TRUE(journal->wait_until_ended(20s));

    expect_played_exactly(read_file(path), wav);
}

struct RefusedFormat {
    std::string name;
    platform::WaveFormat format;
};

void PrintTo(const RefusedFormat& c, std::ostream* os) {
    *os << c.name;
}

class SdlWaveOutRefusalTest : public testing::TestWithParam<RefusedFormat> {};

TEST_P(SdlWaveOutRefusalTest, DoesNotOpenAFormatItCannotPlayAsGiven) {
    use_disk_audio("speech_sdl_refused.raw");
    EXPECT_FALSE(platform::make_system_wave_out()->open(GetParam().format));
}

// WaveFormat: tag, channels, rate, byte rate, block align, bits.
INSTANTIATE_TEST_SUITE_P(Formats, SdlWaveOutRefusalTest,
                         testing::Values(RefusedFormat{"no_channels", {1, 0, 22050, 22050, 1, 16}},
                                         RefusedFormat{"rate_zero", {1, 1, 0, 0, 2, 16}},
                                         RefusedFormat{"bits_24", {1, 1, 22050, 66150, 3, 24}},
                                         RefusedFormat{"bits_4", {1, 1, 22050, 22050, 1, 4}},
                                         RefusedFormat{"not_pcm", {3, 1, 22050, 88200, 4, 32}},
                                         RefusedFormat{"rate_above_int",
                                                       {1, 1, 0x80000000u, 0, 2, 16}}),
                         speech_test::CaseName());

TEST(SdlWaveOutTest, OpensAndClosesTheVoiceFormat) {
    use_disk_audio("speech_sdl_open.raw");
    const std::unique_ptr<platform::WaveOut> wave_out = platform::make_system_wave_out();
    ASSERT_TRUE(wave_out->open({1, 1, 22050, 44100, 2, 16}));
    wave_out->close();
}

}  // namespace
