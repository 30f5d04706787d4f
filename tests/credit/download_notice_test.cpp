// Every path of the download against a recording fake of the internet layer: what each call is
// given, the 512-byte reads and the 4096-byte cap, failures at each step, the UTF-8 check, and
// both handles closed in order whatever happened.
// Then the notice thread's body: the record goes into the channel before the repaint is asked for,
// the repaint is asked for even when nobody listens any more, nothing happens on failure, and
// both held things are released (the repaint handle first) before it returns.
#include "credit/download_notice.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "fake_internet.h"

namespace credit {
namespace {

using testing::CallKind;
using testing::FakeInternet;

// download_notice receives this as UTF-8 and must pass it to OpenUrl as UTF-16 text, which is
// compared below character for character.
const std::string URL = "https://notice.test.example/data/info_yin.json";
// A notice carrying the three fields fetch_credit extracts; it is shorter than one 512-byte read.
const std::string NOTICE = R"({"text":"Hello","link":"more","url":"https://a.example/x"})";
// Three bytes, used to place a character exactly at the 4096-byte cap or across it.
const std::string CJK = "\xE5\xAD\x97";

// The notice first, then ASCII filler up to `size` bytes.
std::string padded(const std::string& head, std::size_t size) {
    // Callers pass a size of at least head.size(). The filler goes after the notice, so the fields
    // stay at the front of the body.
    return head + std::string(size - head.size(), ' ');
}

// Expects one Open with the agent text and its two arguments. Then come the three time-outs on the
// internet handle in the listed order, each a value of 3000 passed as 4 bytes. Last is one OpenUrl
// on that handle with the URL and a fixed flag word.
TEST(DownloadNotice, PassesTheAgentUrlFlagsAndTimeOuts) {
    FakeInternet fake;
    fake.body = NOTICE;
    ASSERT_EQ(download_notice(fake, URL), NOTICE);

    const auto opens = fake.calls_of(CallKind::Open);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].text, u"KVTN-numiq");
    EXPECT_EQ(opens[0].first, 1u);   // direct, no proxy
    EXPECT_EQ(opens[0].second, 0u);  // no flags

    const auto options = fake.calls_of(CallKind::SetOption);
    ASSERT_EQ(options.size(), 3u);
    const std::uint32_t expected_order[] = {2, 5, 6};  // connect, send, receive
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(options[i].handle, fake.internet_handle());
        EXPECT_EQ(options[i].first, expected_order[i]);
        EXPECT_EQ(options[i].second, 3000u);
        EXPECT_EQ(options[i].length, 4u);
    }

    const auto urls = fake.calls_of(CallKind::OpenUrl);
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0].handle, fake.internet_handle());
    EXPECT_EQ(urls[0].text, u"https://notice.test.example/data/info_yin.json");
    EXPECT_EQ(urls[0].first, 0x84000200u);
    // The fake recorded no misuse during the whole run.
    EXPECT_TRUE(fake.faults.empty());
}

// Failing SetOption calls are still all made, and the download goes on to return the full body.
TEST(DownloadNotice, TimeOutsThatCannotBeSetDoNotStopTheAttempt) {
    FakeInternet fake;
    fake.options_fail = true;
    fake.body = NOTICE;
    EXPECT_EQ(download_notice(fake, URL), NOTICE);
    EXPECT_EQ(fake.calls_of(CallKind::SetOption).size(), 3u);
}

// piece_limit caps how many bytes the fake returns per read, whatever size the read asked for.
struct ReadCase {
    const char* name;
    std::string body;
    std::size_t piece_limit;
    std::size_t expected_reads;
    std::string expected_body;
};

// A final read that returns nothing ends the body. With 512-byte reads, 1300 bytes arrive as 512,
// 512 and 276, and a fourth read returns 0. With 100-byte pieces, 13 reads bring 1300 and the 14th
// returns 0. Once 4096 bytes are held no further read is made, so longer bodies stop at 8 reads of
// 512.
TEST(DownloadNotice, ReadsInPiecesUpToTheCap) {
    const std::string big = padded(NOTICE, 10000);
    const ReadCase cases[] = {
        {"1300 bytes in full reads", padded(NOTICE, 1300), 512, 4, padded(NOTICE, 1300)},
        {"small pieces are joined", padded(NOTICE, 1300), 100, 14, padded(NOTICE, 1300)},
        // 8 full reads reach 4096 and no ninth read is asked for.
        {"exactly 4096 bytes", padded(NOTICE, 4096), 512, 8, padded(NOTICE, 4096)},
        {"a longer body is cut at 4096", big, 512, 8, big.substr(0, 4096)},
        // 13 pieces of 300 hold 3900; the 14th brings 300 of which 196 are kept.
        {"a piece crossing the cap is cut", big, 300, 14, big.substr(0, 4096)},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeInternet fake;
        fake.body = c.body;
        fake.piece_limit = c.piece_limit;
        EXPECT_EQ(download_notice(fake, URL), c.expected_body);
        const auto reads = fake.calls_of(CallKind::Read);
        EXPECT_EQ(reads.size(), c.expected_reads);
        for (const auto& read : reads) {
            EXPECT_EQ(read.handle, fake.request_handle());
            EXPECT_EQ(read.first, 512u);  // asks for one buffer's worth
            EXPECT_EQ(read.second, 0u);   // count set to 0 before each call
        }
    }
}

// fail_after makes the fake's read fail once that many bytes have been delivered. An expected
// value of nullopt means download_notice gives nothing.
struct OutcomeCase {
    const char* name;
    std::string body;
    std::optional<std::size_t> fail_after;
    std::optional<std::string> expected;
};

// The UTF-8 check runs on the kept bytes. With 4093 + 3 bytes the character ends exactly at byte
// 4096 and passes. With 4094 + 3, only two of its three bytes are kept, and the whole download is
// refused rather than trimmed. Bytes read before a failing read are kept, but a failure before any
// byte gives nothing, like an empty body.
TEST(DownloadNotice, BodyOutcomes) {
    // A CJK character that ends exactly at byte 4096, and one that byte 4096 splits.
    const std::string whole_at_cap = padded(NOTICE, 4093) + CJK + "tail";
    const std::string split_at_cap = padded(NOTICE, 4094) + CJK + "tail";
    const OutcomeCase cases[] = {
        {"empty body", "", std::nullopt, std::nullopt},
        {"not UTF-8", NOTICE + "\xFF", std::nullopt, std::nullopt},
        {"cut UTF-8 at the end of the body", NOTICE + "\xE5\xAD", std::nullopt, std::nullopt},
        {"a character ending at the cap", whole_at_cap, std::nullopt, whole_at_cap.substr(0, 4096)},
        {"a character split by the cap", split_at_cap, std::nullopt, std::nullopt},
        {"a read failing after some data keeps it", padded(NOTICE, 2000), 600,
         padded(NOTICE, 2000).substr(0, 600)},
        {"a read failing at once gives nothing", NOTICE, 0, std::nullopt},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeInternet fake;
        fake.body = c.body;
        fake.fail_after = c.fail_after;
        EXPECT_EQ(download_notice(fake, URL), c.expected);
    }
}

struct PathCase {
    const char* name;
    bool open_fails;
    bool open_url_fails;
    std::string body;
    std::optional<std::size_t> fail_after;
};

// Every path, from a failed Open to a success cut at the cap, must leave no handle open and must
// close the request before the internet handle.
TEST(DownloadNotice, BothHandlesCloseInOrderOnEveryPath) {
    const PathCase cases[] = {
        {"success", false, false, NOTICE, std::nullopt},
        {"cut at the cap", false, false, padded(NOTICE, 9000), std::nullopt},
        {"read fails at once", false, false, NOTICE, 0},
        {"read fails later", false, false, padded(NOTICE, 2000), 700},
        {"empty body", false, false, "", std::nullopt},
        {"not UTF-8", false, false, "\xC0\x80", std::nullopt},
        {"open_url fails", false, true, NOTICE, std::nullopt},
        {"open fails", true, false, NOTICE, std::nullopt},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeInternet fake;
        fake.open_fails = c.open_fails;
        fake.open_url_fails = c.open_url_fails;
        fake.body = c.body;
        fake.fail_after = c.fail_after;
        (void)download_notice(fake, URL);

        // front() is evaluated only when the expectation fails, which is exactly when faults is
        // not empty.
        EXPECT_TRUE(fake.faults.empty()) << fake.faults.front();
        EXPECT_FALSE(fake.any_handle_open());
        const auto& calls = fake.calls;
        ASSERT_FALSE(calls.empty());
        if (c.open_fails) {
            // Nothing was opened, so nothing else is called.
            EXPECT_EQ(calls.size(), 1u);
            continue;
        }
        if (c.open_url_fails) {
            ASSERT_EQ(calls.size(), 6u);  // open, three options, open_url, close
            EXPECT_EQ(calls.back().kind, CallKind::Close);
            EXPECT_EQ(calls.back().handle, fake.internet_handle());
            continue;
        }
        // The two closes are the last calls: the request, then the internet handle.
        ASSERT_GE(calls.size(), 7u);
        const auto& request_close = calls[calls.size() - 2];
        const auto& internet_close = calls[calls.size() - 1];
        EXPECT_EQ(request_close.kind, CallKind::Close);
        EXPECT_EQ(request_close.handle, fake.request_handle());
        EXPECT_EQ(internet_close.kind, CallKind::Close);
        EXPECT_EQ(internet_close.handle, fake.internet_handle());
        // Exactly two closes overall, so neither handle is closed twice.
        EXPECT_EQ(fake.calls_of(CallKind::Close).size(), 2u);
    }
}

// fetch_credit finds the three fields wherever they sit in the body, even inside an HTML error
// page, and uses what arrived before a failed read. It rejects a url that is not https, a url
// whose decoded value holds a line feed from a \n escape, and a body missing a field. A read
// failing after 30 bytes stops just after the link field's comma, so the url never arrives. The
// cap cases pad the same notice so that it ends either 5 bytes past MAX_BODY_BYTES, losing the
// url's closing quote, or exactly at the cap.
TEST(FetchCredit, ScansTheDownloadedBody) {
    struct FetchCase {
        const char* name;
        std::string body;
        std::optional<std::size_t> fail_after;
        std::optional<CreditInfo> expected;
    };
    const std::string error_page =
        "<html><body>503 busy {\"text\":\"Later\",\"link\":\"status\","
        "\"url\":\"https://status.example/\"}</body></html>";
    const FetchCase cases[] = {
        {"a valid notice", NOTICE, std::nullopt,
         CreditInfo{"Hello", "more", "https://a.example/x"}},
        {"an error page carrying the fields", error_page, std::nullopt,
         CreditInfo{"Later", "status", "https://status.example/"}},
        {"the fields before a failed read", padded(NOTICE, 3000), 1000,
         CreditInfo{"Hello", "more", "https://a.example/x"}},
        {"a field cut by a failed read", NOTICE, 30, std::nullopt},
        {"a url that is not https", R"({"text":"a","link":"b","url":"http://a"})", std::nullopt,
         std::nullopt},
        {"a url with a line feed from an escape", R"({"text":"a","link":"b","url":"https://a\nb"})",
         std::nullopt, std::nullopt},
        {"a missing link", R"({"text":"a","url":"https://a"})", std::nullopt, std::nullopt},
        // Read whole, this notice would pass; the cap ends it inside the url's value.
        {"a notice whose url closes after the cap",
         std::string(MAX_BODY_BYTES - NOTICE.size() + 5, ' ') + NOTICE, std::nullopt, std::nullopt},
        {"the same notice ending at the cap",
         std::string(MAX_BODY_BYTES - NOTICE.size(), ' ') + NOTICE, std::nullopt,
         CreditInfo{"Hello", "more", "https://a.example/x"}},
    };
    for (const FetchCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeInternet fake;
        fake.body = c.body;
        fake.fail_after = c.fail_after;
        EXPECT_EQ(fetch_credit(fake, URL), c.expected);
    }
}

using platform::RecvStatus;

// The record fetch_credit is expected to build from NOTICE.
const CreditInfo NOTICE_RECORD{"Hello", "more", "https://a.example/x"};

// A repaint handle that counts requests and runs one hook on each request and another when it is
// destroyed. The destructor runs when the last shared owner lets go, so on_release marks the
// moment run_credit_fetch releases the handle.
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

// The hooks record what the window side would see at each step. At the repaint, the record is
// already in the channel. At release, exactly one repaint has happened and the sender still
// exists. After the call returns, the sender is gone.
TEST(RunCreditFetch, SendsTheNoticeThenAsksForARepaintThenReleasesBoth) {
    auto channel = platform::make_channel<CreditInfo>();
    auto& tx = channel.first;
    auto& rx = channel.second;
    auto repaint = std::make_shared<RecordingRepaint>();
    RecordingRepaint* raw = repaint.get();
    std::optional<CreditInfo> in_channel_at_repaint;
    int repaints_at_release = -1;
    RecvStatus sender_at_release = RecvStatus::Value;
    // Taking the record here empties the channel, so the later try_recv in on_release can tell
    // Empty (sender alive) from Disconnected.
    raw->on_repaint = [&] { in_channel_at_repaint = rx.try_recv().value; };
    raw->on_release = [&] {
        repaints_at_release = raw->repaints.load();
        // The record was taken at the repaint: Empty means the sender was still alive, so the
        // repaint handle was released first.
        sender_at_release = rx.try_recv().status;
    };

    // run_credit_fetch takes the sender and the only shared owner of the handle, so both are
    // destroyed inside the call.
    run_credit_fetch(std::move(tx), std::move(repaint), [] { return NOTICE_RECORD; });

    EXPECT_EQ(in_channel_at_repaint, NOTICE_RECORD);
    EXPECT_EQ(repaints_at_release, 1);
    EXPECT_EQ(sender_at_release, RecvStatus::Empty);
    EXPECT_EQ(rx.try_recv().status, RecvStatus::Disconnected);
}

struct FetchOutcomeCase {
    const char* name;
    std::optional<CreditInfo> fetched;
    bool receiver_alive;
    int expected_repaints;
};

// repaints_at_release starts at -1, so any other value also proves the handle was released. A
// failed fetch asks for no repaint, while a notice asks for one even when the receiver is already
// gone.
TEST(RunCreditFetch, RepaintOnlyAfterANoticeWhetherOrNotTheSendSucceeded) {
    const FetchOutcomeCase cases[] = {
        {"failed attempt", std::nullopt, true, 0},
        {"failed attempt, window gone", std::nullopt, false, 0},
        {"notice, window gone", NOTICE_RECORD, false, 1},
    };
    for (const FetchOutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto channel = platform::make_channel<CreditInfo>();
        auto& tx = channel.first;
        auto& rx = channel.second;
        if (!c.receiver_alive) {
            // Moving the receiver into a local that ends at the brace drops it before the fetch
            // runs.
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

// The test keeps only a weak_ptr, so watch.expired() after the join shows that the thread released
// the repaint handle.
TEST(RunCreditFetch, OnItsOwnThreadTheWindowSideFindsTheNotice) {
    auto channel = platform::make_channel<CreditInfo>();
    auto& tx = channel.first;
    auto& rx = channel.second;
    auto repaint = std::make_shared<RecordingRepaint>();
    std::weak_ptr<RecordingRepaint> watch = repaint;
    // mutable lets the moved-in captures be moved again into run_credit_fetch.
    std::thread fetcher([tx = std::move(tx), repaint = std::move(repaint)]() mutable {
        run_credit_fetch(std::move(tx), std::move(repaint), [] { return NOTICE_RECORD; });
    });
    // Poll without waiting, as the window does once per frame, until the channel closes.
    std::optional<CreditInfo> got;
    RecvStatus status = RecvStatus::Empty;
    // The deadline keeps a broken fetch from hanging the test; the loop normally ends when the
    // sender's release disconnects the channel.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (status != RecvStatus::Disconnected && std::chrono::steady_clock::now() < deadline) {
        auto received = rx.try_recv();
        status = received.status;
        if (received.value) {
            // The value is kept from whichever poll returns it, since polling continues until the
            // channel reports Disconnected.
            got = std::move(received.value);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The join must come before the std::thread is destroyed and before the checks read the
    // results.
    fetcher.join();
    EXPECT_EQ(got, NOTICE_RECORD);
    EXPECT_EQ(status, RecvStatus::Disconnected);
    EXPECT_TRUE(watch.expired());
}

TEST(NoticeUrl, IsHttpsOnTheConfiguredHostWithTheFixedPath) {
    // NOTICE_HOST must equal the build-time host alone, without scheme or path.
    EXPECT_EQ(NOTICE_URL, std::string("https://") + KVTN_TEST_NOTICE_HOST + "/data/info_yin.json");
    EXPECT_EQ(NOTICE_HOST, KVTN_TEST_NOTICE_HOST);
}

}  // namespace
}  // namespace credit
