// The notice thread's body: the record goes into the channel before the repaint is asked for,
// the repaint is asked for even when nobody listens any more, nothing happens on failure, and
// both held things are released (the repaint handle first) before it returns.
#include "credit/run_credit_fetch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "credit/notice_limits.h"

namespace credit {
namespace {

using platform::RecvStatus;

const CreditInfo NOTICE{"Hello", "more", "https://a.example/x"};

class RecordingRepaint final : public platform::RepaintHandle {
  public:
    std::function<void()> on_repaint;
    std::function<void()> on_release;
    std::atomic<int> repaints{0};

    void request_repaint() override {
        ++repaints;
        if (on_repaint) {
            on_repaint();
        }
    }
    ~RecordingRepaint() override {
        if (on_release) {
            on_release();
        }
    }
};

TEST(RunCreditFetch, SendsTheNoticeThenAsksForARepaintThenReleasesBoth) {
    auto channel = platform::make_channel<CreditInfo>();
    auto& tx = channel.first;
    auto& rx = channel.second;
    auto repaint = std::make_shared<RecordingRepaint>();
    RecordingRepaint* raw = repaint.get();
    std::optional<CreditInfo> in_channel_at_repaint;
    int repaints_at_release = -1;
    RecvStatus sender_at_release = RecvStatus::Value;
    raw->on_repaint = [&] { in_channel_at_repaint = rx.try_recv().value; };
    raw->on_release = [&] {
        repaints_at_release = raw->repaints.load();
        // The record was taken at the repaint: Empty means the sender was still alive, so the
        // repaint handle was released first.
        sender_at_release = rx.try_recv().status;
    };

    run_credit_fetch(std::move(tx), std::move(repaint), [] { return NOTICE; });

    EXPECT_EQ(in_channel_at_repaint, NOTICE);
    EXPECT_EQ(repaints_at_release, 1);
    EXPECT_EQ(sender_at_release, RecvStatus::Empty);
    EXPECT_EQ(rx.try_recv().status, RecvStatus::Disconnected);
}

struct OutcomeCase {
    const char* name;
    std::optional<CreditInfo> fetched;
    bool receiver_alive;
    int expected_repaints;
};

TEST(RunCreditFetch, RepaintOnlyAfterANoticeWhetherOrNotTheSendSucceeded) {
    const OutcomeCase cases[] = {
        {"failed attempt", std::nullopt, true, 0},
        {"failed attempt, window gone", std::nullopt, false, 0},
        {"notice, window gone", NOTICE, false, 1},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto channel = platform::make_channel<CreditInfo>();
        auto& tx = channel.first;
        auto& rx = channel.second;
        if (!c.receiver_alive) {
            auto gone = std::move(rx);
        }
        auto repaint = std::make_shared<RecordingRepaint>();
        RecordingRepaint* raw = repaint.get();
        int repaints_at_release = -1;
        raw->on_release = [&] { repaints_at_release = raw->repaints.load(); };

        run_credit_fetch(std::move(tx), std::move(repaint), [&] { return c.fetched; });

        EXPECT_EQ(repaints_at_release, c.expected_repaints);  // also shows it was released
        EXPECT_EQ(rx.try_recv().status, RecvStatus::Disconnected);
    }
}

TEST(RunCreditFetch, OnItsOwnThreadTheWindowSideFindsTheNotice) {
    auto channel = platform::make_channel<CreditInfo>();
    auto& tx = channel.first;
    auto& rx = channel.second;
    auto repaint = std::make_shared<RecordingRepaint>();
    std::weak_ptr<RecordingRepaint> watch = repaint;
    std::thread fetcher([tx = std::move(tx), repaint = std::move(repaint)]() mutable {
        run_credit_fetch(std::move(tx), std::move(repaint), [] { return NOTICE; });
    });
    // Poll without waiting, as the window does once per frame, until the channel closes.
    std::optional<CreditInfo> got;
    RecvStatus status = RecvStatus::Empty;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (status != RecvStatus::Disconnected && std::chrono::steady_clock::now() < deadline) {
        auto received = rx.try_recv();
        status = received.status;
        if (received.value) {
            got = std::move(received.value);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    fetcher.join();
    EXPECT_EQ(got, NOTICE);
    EXPECT_EQ(status, RecvStatus::Disconnected);
    EXPECT_TRUE(watch.expired());
}

TEST(NoticeUrl, IsHttpsOnTheConfiguredHostWithTheFixedPath) {
    EXPECT_EQ(NOTICE_URL, std::string("https://") + KVTN_TEST_NOTICE_HOST + "/data/info_yin.json");
    EXPECT_EQ(NOTICE_HOST, KVTN_TEST_NOTICE_HOST);
}

}  // namespace
}  // namespace credit
