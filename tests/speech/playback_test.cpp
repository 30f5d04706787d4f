// Playback: what speak hands to a voice, the voice thread that owns its buffer and its own
// session, and every path of play_wav against a recording wave output.
#include "speech/playback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "calc/calculator.h"
#include "case_name.h"
#include "recording_wave_out.h"
#include "speech/clips.h"
#include "wav_fixture.h"

namespace {

using calc::Utterance;
using calc::UtteranceKind;
using Buffer = std::vector<std::uint8_t>;

// Stands in for the voice thread: keeps every buffer handed over for playback.
struct StartedVoices {
    // Buffers are kept in the order speak_with hands them over, so a count of one shows that a
    // single voice was started.
    std::vector<Buffer> buffers;
    // The returned callback captures this, so the StartedVoices object must outlive every call
    // made through it.
    speech::VoiceStart start() {
        return [this](Buffer buffer) { buffers.push_back(std::move(buffer)); };
    }
};

struct SpeakCase {
    std::string name;
    Utterance utterance;
    std::vector<speech::ClipIndex> clips;  // what is heard, in the clip table's numbering
};

// The samples of the listed clips back to back, straight from the table.
Buffer samples_of(const std::vector<speech::ClipIndex>& clips) {
    Buffer samples;
    for (speech::ClipIndex index : clips) {
        // at() throws std::out_of_range for an index past the table, so a wrong expected list
        // fails loudly instead of reading beyond it.
        const auto clip = speech::VOICE_CLIPS.at(index).samples();
        samples.insert(samples.end(), clip.begin(), clip.end());
    }
    return samples;
}

void PrintTo(const SpeakCase& c, std::ostream* os) {
    *os << c.name;
}

class SpeakTest : public testing::TestWithParam<SpeakCase> {};

TEST_P(SpeakTest, VoiceOnStartsOneVoiceWithTheUtterancesClips) {
    StartedVoices voices;
    // With voice on, there must be exactly one buffer: a whole WAV file whose first four bytes are
    // RIFF and whose data after the header is the expected clips' samples in order.
    speech::speak_with(true, GetParam().utterance, voices.start());
    ASSERT_EQ(voices.buffers.size(), 1u);
    const Buffer& buffer = voices.buffers[0];
    ASSERT_GE(buffer.size(), speech::WAV_HEADER_SIZE);
    const Buffer riff = {'R', 'I', 'F', 'F'};
    EXPECT_EQ(Buffer(buffer.begin(), buffer.begin() + 4), riff);
    EXPECT_EQ(Buffer(buffer.begin() + speech::WAV_HEADER_SIZE, buffer.end()),
              samples_of(GetParam().clips));
}

TEST_P(SpeakTest, VoiceOffStartsNothing) {
    StartedVoices voices;
    // With voice off, speak_with must not call the start callback at all, whatever the utterance.
    speech::speak_with(false, GetParam().utterance, voices.start());
    EXPECT_TRUE(voices.buffers.empty());
}

// Worked case: the result "-0.25" is heard as equals, negative, 0, point, 2, 5, which is clips 16,
// 11, 0, 10, 2, 5. A non-digit falls back to clip 0, and the error text given as a result becomes
// equals then error.
INSTANTIATE_TEST_SUITE_P(
    Utterances, SpeakTest,
    // 0-9 digits, 10 point, 11 negative, 13 minus, 16 equals, 17 clear, 18 error.
    testing::Values(SpeakCase{"digit", calc::digit_utterance('7'), {7}},
                    SpeakCase{"digit_not_a_digit", calc::digit_utterance('?'), {0}},
                    SpeakCase{"point", calc::plain_utterance(UtteranceKind::Point), {10}},
                    SpeakCase{"minus", calc::op_utterance(calc::Op::Sub), {13}},
                    SpeakCase{"result", calc::result_utterance("-0.25"), {16, 11, 0, 10, 2, 5}},
                    SpeakCase{"result_error_text",
                              calc::result_utterance(std::string(calc::ERROR_TEXT)),
                              {16, 18}},
                    SpeakCase{"clear", calc::plain_utterance(UtteranceKind::Clear), {17}},
                    SpeakCase{"error", calc::plain_utterance(UtteranceKind::Error), {18}}),
    speech_test::CaseName());

TEST(SpeakNoneTest, NoUtteranceStartsNothingEvenWithVoiceOn) {
    StartedVoices voices;
    // An empty optional means there is nothing to say, so even with voice on no buffer is built.
    speech::speak_with(true, std::nullopt, voices.start());
    EXPECT_TRUE(voices.buffers.empty());
}

TEST(SpeakSwitchTest, VoiceBackOnSpeaksTheNextUtterance) {
    StartedVoices voices;
    // A silenced utterance leaves nothing behind: the next one, spoken with voice on, comes out
    // alone and equals clip 2's file byte for byte.
    speech::speak_with(false, calc::digit_utterance('1'), voices.start());
    speech::speak_with(true, calc::digit_utterance('2'), voices.start());
    ASSERT_EQ(voices.buffers.size(), 1u);
    const auto clip_two = speech::VOICE_CLIPS[2].file;
    EXPECT_EQ(voices.buffers[0], Buffer(clip_two.begin(), clip_two.end()));
}

}  // namespace

namespace {

using namespace std::chrono_literals;
using speech_test::RecordingWaveOut;
using speech_test::WaveOutJournal;
using speech_test::WaveOutScript;

TEST(VoiceThreadTest, PlaysTheBufferOnANamedThreadOfItsOwn) {
    const std::vector<std::uint8_t> wav =
        speech_test::make_wav(speech_test::WavFields{}, speech_test::sample_bytes(64, 5));
    auto journal = std::make_shared<WaveOutJournal>();

    // The factory builds the session the thread plays on, and the journal later shows that it ran
    // on a thread other than the test's; the result tells whether the thread was started.
    const bool started = speech::start_voice_thread(wav, [journal] {
        // Two not-done answers give the two 4 ms sleeps in the expected call list below.
        return std::make_unique<RecordingWaveOut>(WaveOutScript{true, true, true, 2}, journal);
    });

    ASSERT_TRUE(started);
    // Waits up to 10 s for the session object to be destroyed, then locks the journal, because its
    // fields were written on the voice thread.
    ASSERT_TRUE(journal->wait_until_ended(10s));
    std::lock_guard lock(journal->mutex);
    EXPECT_EQ(journal->calls,
              (std::vector<std::string>{"open", "prepare", "write", "done", "sleep 4", "done",
                                        "sleep 4", "done", "unprepare", "close"}));
    EXPECT_NE(journal->session_thread, std::this_thread::get_id());
#ifdef __linux__
    // Only Linux lets current_thread_name read the name; elsewhere it returns an empty string, so
    // the check would always fail there.
    EXPECT_EQ(journal->session_thread_name, "voice-clip");
#endif
    EXPECT_EQ(journal->prepared_bytes, std::vector<std::uint8_t>(wav.begin() + 44, wav.end()));
    EXPECT_TRUE(journal->block_intact_at_close);
}

// Two sessions that each stay "playing" until both are open at once, or until a deadline.
struct Overlap {
    std::mutex mutex;
    std::condition_variable changed;
    // open_now counts sessions between open and close, most_open is the highest count reached, and
    // ended counts sessions destroyed; all are read and written under mutex.
    int open_now = 0;
    int most_open = 0;
    int ended = 0;
};

class OverlapWaveOut final : public platform::WaveOut {
  public:
    explicit OverlapWaveOut(std::shared_ptr<Overlap> overlap) : overlap_(std::move(overlap)) {}
    // The test waits on destruction rather than close, so ended is counted here and waiters are
    // woken.
    ~OverlapWaveOut() override {
        std::lock_guard lock(overlap_->mutex);
        ++overlap_->ended;
        overlap_->changed.notify_all();
    }
    bool open(const platform::WaveFormat&) override {
        std::lock_guard lock(overlap_->mutex);
        ++overlap_->open_now;
        overlap_->most_open = std::max(overlap_->most_open, overlap_->open_now);
        return true;
    }
    bool prepare(const std::uint8_t*, std::uint32_t) override { return true; }
    bool write() override { return true; }
    bool done() override {
        std::lock_guard lock(overlap_->mutex);
        // Each session reports not done until both have been open at once. Two voices played one
        // after the other would each wait out their 5 s deadline and leave most_open at 1.
        return overlap_->most_open == 2 || std::chrono::steady_clock::now() > deadline_;
    }
    void unprepare() override {}
    void close() override {
        std::lock_guard lock(overlap_->mutex);
        --overlap_->open_now;
    }

  private:
    std::shared_ptr<Overlap> overlap_;
    // Set when the session is constructed, so each session's 5 s runs from its own creation.
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + 5s;
};

TEST(VoiceThreadTest, TwoVoicesPlayAtTheSameTimeOnTwoSessions) {
    const std::vector<std::uint8_t> wav =
        speech_test::make_wav(speech_test::WavFields{}, speech_test::sample_bytes(8, 1));
    auto overlap = std::make_shared<Overlap>();
    // Each call makes a fresh session sharing one Overlap; capturing the shared_ptr keeps Overlap
    // alive for as long as any session holds it.
    const auto make = [overlap] { return std::make_unique<OverlapWaveOut>(overlap); };

    ASSERT_TRUE(speech::start_voice_thread(wav, make));
    ASSERT_TRUE(speech::start_voice_thread(wav, make));

    std::unique_lock lock(overlap->mutex);
    // Both sessions must be destroyed within 10 s; open_now back at 0 then shows that each open
    // was matched by a close.
    ASSERT_TRUE(overlap->changed.wait_for(lock, 10s, [&] { return overlap->ended == 2; }));
    EXPECT_EQ(overlap->most_open, 2);
    EXPECT_EQ(overlap->open_now, 0);
    // The lock is released before the pause that lets the detached threads return.
    lock.unlock();
    speech_test::let_voice_threads_finish();
}

}  // namespace

namespace {

using speech_test::make_wav;
using speech_test::RecordingWaveOut;
using speech_test::sample_bytes;
using speech_test::WaveOutJournal;
using speech_test::WaveOutScript;
using speech_test::WavFields;
using Calls = std::vector<std::string>;

// The session's scope ends before the journal comes back, so ended is set and close has already
// recorded whether the block was intact.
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
    // Block checks need a successful open; otherwise prepare never runs, data_ stays null and
    // block_intact_at_close stays false.
    if (GetParam().script.open_ok) {
        EXPECT_EQ(journal->prepared_bytes, std::vector<std::uint8_t>(wav.begin() + 44, wav.end()));
        EXPECT_TRUE(journal->block_intact_at_close);
    }
}

// A failed open gets no close, but a failed prepare or write still closes. Each not-done answer
// adds one 4 ms sleep before the next done check.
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
    // None of these sizes goes past the 44-byte header, so play_wav returns without opening
    // anything.
    for (std::size_t size : {0, 1, 43, 44}) {
        const std::vector<std::uint8_t> buffer(header_only.begin(), header_only.begin() + size);
        EXPECT_EQ(play(buffer, {})->calls, Calls{}) << size << " bytes";
    }
}

TEST(PlayWavTest, OpensNoDeviceForSampleRateZero) {
    WavFields fields;
    // A zero rate is refused before open, so no call is recorded at all.
    fields.samples_per_sec = 0;
    EXPECT_EQ(play(make_wav(fields, sample_bytes(8, 1)), {})->calls, Calls{});
}

TEST(PlayWavTest, HandsOverTheWholeBlockAfterTheHeader) {
    // One byte after the header is enough to play, and exactly that byte is prepared.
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

// For example, 48000 Hz with 3 channels of 24 bits gives align 9 and byte rate 432000. 65535
// channels of 16 bits saturate align at 65535.
TEST_P(PlayWavFormatTest, OpensWithFormatFromThreeHeaderFields) {
    const auto journal = play(make_wav(GetParam().header, sample_bytes(16, 3)), {});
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
