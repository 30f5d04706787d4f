// A wave-output session that plays nothing and writes down every call, for checking the order
// of calls, the format handed over and the block's bytes. It can be told to fail a step and to
// report "not done" a number of times. The journal is shared so a test can read it after the
// session has ended on another thread.
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/wave_out.h"

namespace speech_test {

struct WaveOutScript {
    bool open_ok = true;
    bool prepare_ok = true;
    bool write_ok = true;
    int polls_before_done = 0;  // done() answers false this many times first
};

// A session ends before its detached voice thread does: the thread still releases its buffer
// and returns. Wine now and then crashes a process that exits while such a thread is on its
// way out, so a test gives it a moment before the process may end.
inline void let_voice_threads_finish() {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

struct WaveOutJournal {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> calls;
    platform::WaveFormat format;
    std::vector<std::uint8_t> prepared_bytes;
    bool block_intact_at_close = false;  // the prepared bytes were still in place at close()
    std::thread::id session_thread;
    std::string session_thread_name;
    bool ended = false;  // the session object was destroyed

    std::vector<std::string> calls_so_far() {
        std::lock_guard lock(mutex);
        return calls;
    }

    // True once the session has ended; false if it did not within the time given.
    bool wait_until_ended(std::chrono::seconds limit) {
        std::unique_lock lock(mutex);
        const bool ended_in_time = changed.wait_for(lock, limit, [this] { return ended; });
        lock.unlock();
        let_voice_threads_finish();
        return ended_in_time;
    }
};

// The calling thread's name as the system shows it ("" where it cannot be read).
inline std::string current_thread_name() {
#ifdef __linux__
    std::ifstream comm("/proc/thread-self/comm");
    std::string name;
    std::getline(comm, name);
    return name;
#else
    return {};
#endif
}

class RecordingWaveOut final : public platform::WaveOut {
  public:
    RecordingWaveOut(WaveOutScript script, std::shared_ptr<WaveOutJournal> journal)
        : script_(script), journal_(std::move(journal)) {}

    ~RecordingWaveOut() override {
        std::lock_guard lock(journal_->mutex);
        journal_->ended = true;
        journal_->changed.notify_all();
    }

    bool open(const platform::WaveFormat& format) override {
        std::lock_guard lock(journal_->mutex);
        journal_->calls.push_back("open");
        journal_->format = format;
        journal_->session_thread = std::this_thread::get_id();
        journal_->session_thread_name = current_thread_name();
        return script_.open_ok;
    }

    bool prepare(const std::uint8_t* data, std::uint32_t length) override {
        std::lock_guard lock(journal_->mutex);
        journal_->calls.push_back("prepare");
        data_ = data;
        journal_->prepared_bytes.assign(data, data + length);
        return script_.prepare_ok;
    }

    bool write() override { return record("write", script_.write_ok); }

    bool done() override {
        const bool is_done = polls_left_ <= 0;
        --polls_left_;
        return record("done", is_done);
    }

    void unprepare() override { record("unprepare", true); }

    void close() override {
        std::lock_guard lock(journal_->mutex);
        journal_->calls.push_back("close");
        // Reads the block where it was prepared: a buffer already released shows up here
        // (as a changed block, or as a use after free under AddressSanitizer).
        journal_->block_intact_at_close =
            data_ != nullptr &&
            std::equal(journal_->prepared_bytes.begin(), journal_->prepared_bytes.end(), data_);
    }

    void sleep(std::chrono::milliseconds duration) override {
        record("sleep " + std::to_string(duration.count()), true);
    }

  private:
    bool record(const std::string& call, bool result) {
        std::lock_guard lock(journal_->mutex);
        journal_->calls.push_back(call);
        return result;
    }

    WaveOutScript script_;
    int polls_left_ = script_.polls_before_done;
    std::shared_ptr<WaveOutJournal> journal_;
    const std::uint8_t* data_ = nullptr;
};

}  // namespace speech_test
