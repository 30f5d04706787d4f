// A recording stand-in for the internet layer: it serves a scripted body in pieces, can fail
// any step, and keeps every call in order so tests can check arguments and the close order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/internet.h"

namespace credit::testing {

// One kind per overridden InternetApi method, so calls_of can pull out the calls made through any
// single method.
enum class CallKind { Open, SetOption, OpenUrl, Read, Close };

// One record per call, pushed before any check or scripted failure, so calls shows every attempt
// in order, failed ones included.
struct Call {
    CallKind kind;
    platform::InternetHandle handle = nullptr;  // the handle the call was made on
    std::u16string text;                        // agent or url
    std::uint32_t first = 0;                    // access type, option or flags; read: size asked
    std::uint32_t second = 0;                   // open flags; option value; read: count on entry
    std::uint32_t length = 0;                   // option length
};

// The two handles it returns are addresses of its own tag members, so they are never null and
// match only this instance. The open flags record which handles are live, and misuse goes into
// faults instead of stopping the call, so a test can check faults after the run.
class FakeInternet final : public platform::InternetApi {
  public:
    // The script.
    bool open_fails = false;
    // A failing open_url returns null and leaves the request handle closed, so any later read or
    // close on the request handle is recorded as a fault.
    bool open_url_fails = false;
    // Only the return value changes; the call is still recorded and its handle still checked.
    bool options_fail = false;
    // Served from served_ onward; served_ is not reset by open_url, so a second request continues
    // where the first stopped.
    std::string body;
    // Caps the bytes a single read hands out. Example: a 10-byte body with piece_limit 4 and size
    // 100 gives counts 4, 4, 2, then 0.
    std::size_t piece_limit = std::numeric_limits<std::size_t>::max();
    // Reads fail once this many bytes have been served.
    std::optional<std::size_t> fail_after;

    // What happened.
    std::vector<Call> calls;
    std::vector<std::string> faults;  // calls on closed or unknown handles

    // Each call returns the same address, so tests can compare against the handles recorded in
    // calls.
    platform::InternetHandle internet_handle() { return &internet_tag_; }
    platform::InternetHandle request_handle() { return &request_tag_; }

    platform::InternetHandle open(const char16_t* agent, std::uint32_t access_type,
                                  std::uint32_t flags) override {
        // No handle exists yet, so the record carries nullptr; a scripted failure still leaves
        // this record behind.
        calls.push_back({CallKind::Open, nullptr, agent, access_type, flags, 0});
        if (open_fails) {
            return nullptr;
        }
        internet_open_ = true;
        return internet_handle();
    }

    bool set_option(platform::InternetHandle internet, std::uint32_t option, const void* value,
                    std::uint32_t length) override {
        // The value is copied only when length is exactly four bytes; for any other length value
        // is never read and the record keeps 0, along with the length.
        std::uint32_t v = 0;
        if (length == sizeof v) {
            std::memcpy(&v, value, sizeof v);
        }
        calls.push_back({CallKind::SetOption, internet, {}, option, v, length});
        // This check runs after recording and does not depend on options_fail, so a call on a
        // wrong handle is both recorded and reported.
        check_open(internet, internet_handle(), internet_open_, "set_option");
        return !options_fail;
    }

    platform::InternetHandle open_url(platform::InternetHandle internet, const char16_t* url,
                                      std::uint32_t flags) override {
        calls.push_back({CallKind::OpenUrl, internet, url, flags, 0, 0});
        // A wrong or closed internet handle only adds a fault; the request handle is still
        // returned unless open_url_fails.
        check_open(internet, internet_handle(), internet_open_, "open_url");
        if (open_url_fails) {
            return nullptr;
        }
        request_open_ = true;
        return request_handle();
    }

    bool read(platform::InternetHandle request, void* buffer, std::uint32_t size,
              std::uint32_t* count) override {
        // Reading *count on entry means count must point to valid storage. It also lets tests see
        // what the caller left there before the call.
        calls.push_back({CallKind::Read, request, {}, size, *count, 0});
        check_open(request, request_handle(), request_open_, "read");
        // This check comes before any copy, so a failing read leaves both the buffer and *count
        // untouched.
        if (fail_after && served_ >= *fail_after) {
            return false;
        }
        // n never exceeds what is left of the body, so served_ never passes body.size(). At the
        // end of the body a read returns true with a count of 0.
        std::size_t n = std::min({std::size_t{size}, piece_limit, body.size() - served_});
        if (fail_after) {
            // This cannot wrap, because the check above guarantees served_ is below *fail_after
            // here.
            n = std::min(n, *fail_after - served_);
        }
        std::memcpy(buffer, body.data() + served_, n);
        served_ += n;
        *count = static_cast<std::uint32_t>(n);
        return true;
    }

    // The request handle is matched first. Each handle can be closed once per open; a second
    // close, a null handle or a foreign handle adds a fault. The call is recorded in every case.
    void close(platform::InternetHandle handle) override {
        calls.push_back({CallKind::Close, handle, {}, 0, 0, 0});
        if (handle == request_handle() && request_open_) {
            request_open_ = false;
        } else if (handle == internet_handle() && internet_open_) {
            internet_open_ = false;
        } else {
            faults.push_back("close of a handle that is not open");
        }
    }

    // Lets a test check, after the code under test returns, that every handle it opened was
    // closed.
    bool any_handle_open() const { return internet_open_ || request_open_; }

    // Copies the matching records, keeping their original order.
    std::vector<Call> calls_of(CallKind kind) const {
        std::vector<Call> out;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                     [kind](const Call& c) { return c.kind == kind; });
        return out;
    }

  private:
    // Reports a fault when the handle is not the expected one or the expected one is not open. It
    // never stops the caller.
    void check_open(platform::InternetHandle used, platform::InternetHandle expected, bool open,
                    const char* what) {
        if (used != expected || !open) {
            faults.push_back(std::string(what) + " on a wrong or closed handle");
        }
    }

    char internet_tag_ = 0;
    char request_tag_ = 0;
    bool internet_open_ = false;
    bool request_open_ = false;
    // Counts bytes handed out across all reads; it only grows.
    std::size_t served_ = 0;
};

}  // namespace credit::testing
