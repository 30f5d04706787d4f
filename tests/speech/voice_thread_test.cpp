/*
 * Tests that start_voice_thread plays a WAV buffer on a thread of its own, through a WaveOut
 * session that the given factory makes. The first test drives a scripted RecordingWaveOut and then
 * reads its shared journal: the calls in order, the thread's identity and name, the bytes handed
 * to prepare and the block's state at close. The second test gives two sessions one shared Overlap
 * record. Neither session reports done until both are open at once, so the test passes only if two
 * voice threads play at the same time; it then waits until both sessions are destroyed.
 */
#include "speech/playback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "recording_wave_out.h"
#include "wav_fixture.h"

namespace {

using namespace std::chrono_literals;
using speech_test::RecordingWaveOut;
using speech_test::WaveOutJournal;
using speech_test::WaveOutScript;

TEST(VoiceThreadTest, PlaysTheBufferOnANamedThreadOfItsOwn) {
    const std::vector<std::uint8_t> wav =
        speech_test::make_wav(speech_test::WavFields{}, speech_test::sample_bytes(64, 5));
    auto journal = std::make_shared<WaveOutJournal>();

    const bool started = speech::start_voice_thread(wav, [journal] {
        return std::make_unique<RecordingWaveOut>(WaveOutScript{true, true, true, 2}, journal);
    });

    ASSERT_TRUE(started);
    // The session runs on the voice thread, so the journal is read only after it ends, and only
    // under its mutex.
    ASSERT_TRUE(journal->wait_until_ended(10s));
    std::lock_guard lock(journal->mutex);
    EXPECT_EQ(journal->calls,
              (std::vector<std::string>{"open", "prepare", "write", "done", "sleep 4", "done",
                                        "sleep 4", "done", "unprepare", "close"}));
    EXPECT_NE(journal->session_thread, std::this_thread::get_id());
#ifdef __linux__
    EXPECT_EQ(journal->session_thread_name, "voice-clip");
#endif
    // Only the sample bytes reach prepare: the 64 bytes after the 44-byte header, never the header
    // itself.
    EXPECT_EQ(journal->prepared_bytes, std::vector<std::uint8_t>(wav.begin() + 44, wav.end()));
    EXPECT_TRUE(journal->block_intact_at_close);
}

// Two sessions that each stay "playing" until both are open at once, or until a deadline.
struct Overlap {
    // Guards every counter below; changed is notified when a session is destroyed.
    std::mutex mutex;
    std::condition_variable changed;
    int open_now = 0;
    // The high-water mark of open_now, which reaches 2 only when both sessions are open at the
    // same moment.
    int most_open = 0;
    int ended = 0;
};

class OverlapWaveOut final : public platform::WaveOut {
  public:
    explicit OverlapWaveOut(std::shared_ptr<Overlap> overlap) : overlap_(std::move(overlap)) {}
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
        // A lone session stops waiting once the 5 s deadline passes, so a run without overlap
        // still ends, leaving most_open at 1 for the check below.
        return overlap_->most_open == 2 || std::chrono::steady_clock::now() > deadline_;
    }
    void unprepare() override {}
    void close() override {
        std::lock_guard lock(overlap_->mutex);
        --overlap_->open_now;
    }

  private:
    std::shared_ptr<Overlap> overlap_;
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + 5s;
};

TEST(VoiceThreadTest, TwoVoicesPlayAtTheSameTimeOnTwoSessions) {
    const std::vector<std::uint8_t> wav =
        speech_test::make_wav(speech_test::WavFields{}, speech_test::sample_bytes(8, 1));
    auto overlap = std::make_shared<Overlap>();
    const auto make = [overlap] { return std::make_unique<OverlapWaveOut>(overlap); };

    ASSERT_TRUE(speech::start_voice_thread(wav, make));
    ASSERT_TRUE(speech::start_voice_thread(wav, make));

    std::unique_lock lock(overlap->mutex);
    // Waits until both destructors have run, up to 10 s, so the counters read next are final.
    ASSERT_TRUE(overlap->changed.wait_for(lock, 10s, [&] { return overlap->ended == 2; }));
    EXPECT_EQ(overlap->most_open, 2);
    EXPECT_EQ(overlap->open_now, 0);
    lock.unlock();
    speech_test::let_voice_threads_finish();
}

}  // namespace
