#include "credit/download_notice.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "credit/notice_document.h"
#include "platform/utf8.h"

namespace credit {

namespace {

constexpr std::string_view USER_AGENT = "KVTN-numiq";
// Connect, send and receive each give up after this long, so a dead server costs seconds.
constexpr std::uint32_t NET_TIMEOUT_MS = 3000;
constexpr std::uint32_t READ_CHUNK_BYTES = 512;

// Connect, then send, then receive; one value serves all three.
constexpr std::uint32_t TIMEOUT_OPTIONS[] = {
    platform::INET_OPTION_CONNECT_TIMEOUT,
    platform::INET_OPTION_SEND_TIMEOUT,
    platform::INET_OPTION_RECEIVE_TIMEOUT,
};

// Always from the server, nothing left in the system's cache, never a dialog.
constexpr std::uint32_t OPEN_URL_FLAGS =
    platform::INET_FLAG_RELOAD | platform::INET_FLAG_NO_CACHE_WRITE | platform::INET_FLAG_NO_UI;

// Closes one handle of the layer when it leaves scope, so every return path closes it.
class HandleGuard {
  public:
    HandleGuard(platform::InternetApi& internet, platform::InternetHandle handle)
        : internet_(internet), handle_(handle) {}
    HandleGuard(const HandleGuard&) = delete;
    HandleGuard& operator=(const HandleGuard&) = delete;
    ~HandleGuard() {
        if (handle_ != nullptr) {
            internet_.close(handle_);
        }
    }
    platform::InternetHandle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

  private:
    platform::InternetApi& internet_;
    platform::InternetHandle handle_;
};

// Whatever could be read, possibly nothing. The request guard is made after the internet guard,
// so it is destroyed first: the request handle always closes before the internet handle.
std::string read_body(platform::InternetApi& internet, std::string_view url) {
    const std::vector<char16_t> agent = platform::to_wide(USER_AGENT);
    const HandleGuard root(internet,
                           internet.open(agent.data(), platform::INET_OPEN_TYPE_DIRECT, 0));
    if (!root) {
        return {};
    }
    const std::uint32_t timeout_ms = NET_TIMEOUT_MS;
    for (const std::uint32_t option : TIMEOUT_OPTIONS) {
        // A time-out that cannot be set stays at the system's value; the attempt goes on.
        (void)internet.set_option(root.get(), option, &timeout_ms, sizeof timeout_ms);
    }
    const std::vector<char16_t> wide_url = platform::to_wide(url);
    const HandleGuard request(internet,
                              internet.open_url(root.get(), wide_url.data(), OPEN_URL_FLAGS));
    if (!request) {
        return {};
    }
    std::string body;
    std::array<char, READ_CHUNK_BYTES> chunk{};
    while (body.size() < MAX_BODY_BYTES) {
        std::uint32_t count = 0;
        // A failed read ends the body like its end does; what came so far is kept.
        if (!internet.read(request.get(), chunk.data(), READ_CHUNK_BYTES, &count) || count == 0) {
            break;
        }
        // The cut ignores character boundaries; the UTF-8 check below catches a split character.
        // The count is also held to the buffer, whatever a layer reports.
        const std::size_t take =
            std::min<std::size_t>({MAX_BODY_BYTES - body.size(), std::size_t{count}, chunk.size()});
        body.append(chunk.data(), take);
    }
    return body;
}

}  // namespace

std::optional<std::string> download_notice(platform::InternetApi& internet, std::string_view url) {
    std::string body = read_body(internet, url);
    if (!platform::is_well_formed_utf8(body) || body.empty()) {
        return std::nullopt;
    }
    return body;
}

std::optional<CreditInfo> fetch_credit(platform::InternetApi& internet, std::string_view url) {
    const std::optional<std::string> body = download_notice(internet, url);
    if (!body) {
        return std::nullopt;
    }
    return notice_from_body(*body);
}

void run_credit_fetch(platform::Sender<CreditInfo> credit_tx,
                      std::shared_ptr<platform::RepaintHandle> repaint, const CreditFetch& fetch) {
    std::optional<CreditInfo> notice = fetch();
    if (notice) {
        // The record goes in before the repaint is asked for, so the frame it wakes finds it.
        // A receiver that is gone hands the record back; it is dropped, and the repaint is
        // still asked for.
        (void)credit_tx.send(std::move(*notice));
        if (repaint) {
            repaint->request_repaint();
        }
    }
    // Released here in this order rather than left to the order in which parameters die,
    // which the language does not fix.
    repaint.reset();
    credit_tx = platform::Sender<CreditInfo>();
}

void run_credit_fetch(platform::Sender<CreditInfo> credit_tx,
                      std::shared_ptr<platform::RepaintHandle> repaint) {
    const CreditFetch attempt = [] {
        const std::unique_ptr<platform::InternetApi> internet = platform::make_system_internet();
        return fetch_credit(*internet, NOTICE_URL);
    };
    run_credit_fetch(std::move(credit_tx), std::move(repaint), attempt);
}

}  // namespace credit
