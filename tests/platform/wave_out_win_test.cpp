// The winmm wave output under Wine, whose ALSA driver is pointed at a file device for these
// tests (see CMakeLists.txt): the file receives exactly the samples the device was given.
// Each device open starts the file afresh, so these tests run one at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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
using speech_test::read_file;

// Where the file device writes; set by the build to a file in the build tree.
const std::string PLAYED_FILE = KVTN_WINE_PLAYED_FILE;

void forget_earlier_play() {
    std::remove(PLAYED_FILE.c_str());
}

TEST(WinWaveOutTest, PlaysEverySampleToTheEnd) {
    forget_earlier_play();
    // Half a second of voice-format audio: long enough that stopping early shows.
    const Bytes wav =
        speech_test::make_wav(speech_test::WavFields{}, speech_test::sample_bytes(22050, 3));

    speech::play_wav(wav, *platform::make_system_wave_out());

    expect_played_exactly(read_file(PLAYED_FILE), wav);
}

TEST(WinWaveOutTest, VoiceThreadPlaysTheBufferThroughWinmm) {
    forget_earlier_play();
    const Bytes wav = speech::join_clips(speech::clips_for(calc::result_utterance("100")));
    auto journal = std::make_shared<speech_test::WaveOutJournal>();

    ASSERT_TRUE(speech::start_voice_thread(
        wav, [journal] { return std::make_unique<speech_test::ObservedWaveOut>(journal); }));
    ASSERT_TRUE(journal->wait_until_ended(20s));

    expect_played_exactly(read_file(PLAYED_FILE), wav);
}

TEST(WinWaveOutTest, OpensAndClosesTheVoiceFormat) {
    const std::unique_ptr<platform::WaveOut> wave_out = platform::make_system_wave_out();
    ASSERT_TRUE(wave_out->open({1, 1, 22050, 44100, 2, 16}));
    wave_out->close();
}

struct RefusedFormat {
    std::string name;
    platform::WaveFormat format;
};

void PrintTo(const RefusedFormat& c, std::ostream* os) {
    *os << c.name;
}

class WinWaveOutRefusalTest : public testing::TestWithParam<RefusedFormat> {};

// The device exists (the voice format opens above), so a false here is winmm's refusal passed
// on, with nothing left open.
TEST_P(WinWaveOutRefusalTest, ReportsARefusedFormat) {
    EXPECT_FALSE(platform::make_system_wave_out()->open(GetParam().format));
}

// WaveFormat: tag, channels, rate, byte rate, block align, bits.
INSTANTIATE_TEST_SUITE_P(Formats, WinWaveOutRefusalTest,
                         testing::Values(RefusedFormat{"rate_zero", {1, 1, 0, 0, 2, 16}},
                                         RefusedFormat{"unknown_tag",
                                                       {0x7777, 1, 22050, 44100, 2, 16}}),
                         speech_test::CaseName());

}  // namespace
