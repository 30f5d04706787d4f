/*
 * Tests play_wav against a recording wave output. It checks which device calls are made, and in
 * what order, on each failure path. It checks that nothing is opened for a buffer of 44 bytes or
 * less or for a zero sample rate. It checks that the block handed to prepare is every byte after
 * the header and stays in place until close. It also checks how the open format is worked out from
 * the header's channels, rate and bits.
 */
#include "speech/playback.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "case_name.h"
#include "recording_wave_out.h"
#include "wav_fixture.h"

namespace {

using speech_test::make_wav;
using speech_test::RecordingWaveOut;
using speech_test::sample_bytes;
using speech_test::WaveOutJournal;
using speech_test::WaveOutScript;
using speech_test::WavFields;
using Calls = std::vector<std::string>;

// The session lives in an inner scope, so its destructor has run and the journal is marked ended
// before the journal is returned.
std::shared_ptr<WaveOutJournal> play(std::vector<std::uint8_t> buffer, WaveOutScript script) {
    auto journal = std::make_shared<WaveOutJournal>();
    {
        RecordingWaveOut wave_out(script, journal);
        speech::play_wav(std::move(buffer), wave_out);
    }
    return journal;
}

std::vector<std::uint8_t> clip_like_wav() {
    return make_wav(WavFields{}, sample_bytes(40, 7));
}

struct PathCase {
    std::string name;
    WaveOutScript script;
    Calls calls;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayWavPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(PlayWavPathTest, CallsTheDeviceInOrderAndCleansUp) {
    const std::vector<std::uint8_t> wav = clip_like_wav();
    const auto journal = play(wav, GetParam().script);

    EXPECT_EQ(journal->calls, GetParam().calls);
    // Block checks apply only when open succeeds; after a failed open nothing is prepared, so
    // there is no block to compare.
    if (GetParam().script.open_ok) {
        EXPECT_EQ(journal->prepared_bytes, std::vector<std::uint8_t>(wav.begin() + 44, wav.end()));
        EXPECT_TRUE(journal->block_intact_at_close);
    }
}

// Script fields are the open, prepare and write results, then the count of not-done answers. A
// failed open ends with no close, a failed prepare closes without unprepare, and three not-done
// answers give four done checks with a 4 ms sleep between each.
INSTANTIATE_TEST_SUITE_P(
    Paths, PlayWavPathTest,
    testing::Values(
        PathCase{"open_fails", {false, true, true, 0}, {"open"}},
        PathCase{"prepare_fails_closes", {true, false, true, 0}, {"open", "prepare", "close"}},
        PathCase{"write_fails_unprepares_and_closes",
                 {true, true, false, 0},
                 {"open", "prepare", "write", "unprepare", "close"}},
        PathCase{"done_at_first_look_never_sleeps",
                 {true, true, true, 0},
                 {"open", "prepare", "write", "done", "unprepare", "close"}},
        PathCase{"polls_every_4_ms_until_done",
                 {true, true, true, 3},
                 {"open", "prepare", "write", "done", "sleep 4", "done", "sleep 4", "done",
                  "sleep 4", "done", "unprepare", "close"}}),
    speech_test::CaseName());

TEST(PlayWavTest, OpensNoDeviceForAHeaderOnlyOrShorterBuffer) {
    const std::vector<std::uint8_t> header_only = make_wav(WavFields{}, {});
    // Sizes up to and including 44 hold no samples, so play_wav must return before opening the
    // device.
    for (std::size_t size : {0, 1, 43, 44}) {
        const std::vector<std::uint8_t> buffer(header_only.begin(), header_only.begin() + size);
        EXPECT_EQ(play(buffer, {})->calls, Calls{}) << size << " bytes";
    }
}

TEST(PlayWavTest, OpensNoDeviceForSampleRateZero) {
    WavFields fields;
    fields.samples_per_sec = 0;
    EXPECT_EQ(play(make_wav(fields, sample_bytes(8, 1)), {})->calls, Calls{});
}

TEST(PlayWavTest, HandsOverTheWholeBlockAfterTheHeader) {
    // A single sample byte still makes a one-byte block, so the block is not trimmed to whole
    // sample frames.
    const std::vector<std::uint8_t> wav = make_wav(WavFields{}, sample_bytes(1, 9));
    const auto journal = play(wav, {});
    EXPECT_EQ(journal->prepared_bytes, std::vector<std::uint8_t>{wav[44]});
}

struct FormatCase {
    std::string name;
    WavFields header;
    platform::WaveFormat format;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayWavFormatTest : public testing::TestWithParam<FormatCase> {};

// The tag is always 1, and the stored byte rate and align are ignored. Align comes from channels
// and bits in whole bytes and is kept between 1 and 65535. Byte rate is rate times align modulo
// 2^32, so 3000000000 times 2 gives 1705032704.
TEST_P(PlayWavFormatTest, OpensWithFormatFromThreeHeaderFields) {
    const auto journal = play(make_wav(GetParam().header, sample_bytes(16, 3)), {});
    // A non-empty call list shows that open was reached; without it the recorded format would only
    // be the default.
    ASSERT_FALSE(journal->calls.empty());
    EXPECT_EQ(journal->format, GetParam().format);
}

// WavFields: tag, channels, rate, bits, byte rate, block align (the last two are not read).
// WaveFormat: tag, channels, rate, byte rate, block align, bits.
INSTANTIATE_TEST_SUITE_P(
    Formats, PlayWavFormatTest,
    testing::Values(
        FormatCase{"voice_clip", {1, 1, 22050, 16, 44100, 2}, {1, 1, 22050, 44100, 2, 16}},
        FormatCase{"stereo_44k", {1, 2, 44100, 16, 0, 0}, {1, 2, 44100, 176400, 4, 16}},
        FormatCase{"tag_and_stored_rates_ignored",
                   {3, 1, 22050, 16, 999, 77},
                   {1, 1, 22050, 44100, 2, 16}},
        FormatCase{"three_channels_24_bits", {1, 3, 48000, 24, 0, 0}, {1, 3, 48000, 432000, 9, 24}},
        FormatCase{
            "no_channels_gives_align_1", {1, 0, 22050, 16, 0, 0}, {1, 0, 22050, 22050, 1, 16}},
        FormatCase{"under_8_bits_gives_align_1", {1, 2, 8000, 4, 0, 0}, {1, 2, 8000, 8000, 1, 4}},
        FormatCase{"product_above_65535_saturates",
                   {1, 65535, 1000, 16, 0, 0},
                   {1, 65535, 1000, 65535000, 65535, 16}},
        FormatCase{
            "product_exactly_65535", {1, 65535, 10, 8, 0, 0}, {1, 65535, 10, 655350, 65535, 8}},
        FormatCase{"byte_rate_wraps_at_32_bits",
                   {1, 1, 3000000000u, 16, 0, 0},
                   {1, 1, 3000000000u, 1705032704u, 2, 16}},
        FormatCase{"saturated_align_times_max_rate_wraps",
                   {1, 65535, 0xFFFFFFFFu, 16, 0, 0},
                   {1, 65535, 0xFFFFFFFFu, 0xFFFF0001u, 65535, 16}}),
    speech_test::CaseName());

}  // namespace
