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
#include "played_audio.h"
#include "recording_wave_out.h"
#include "speech/clips.h"
#include "speech/playback.h"
#include "wav_fixture.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using speech_test::expect_played_exactly;
using speech_test::ObservedWaveOut;
using speech_test::read_file;

// Must run before SDL's audio starts in this process: the driver is chosen once.
std::string use_disk_audio(const std::string& file_name) {
    // The process id keeps parallel runs (plain and sanitizer builds) apart.
    const std::string path = testing::TempDir() + std::to_string(getpid()) + "_" + file_name;
    std::remove(path.c_str());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    return path;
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
