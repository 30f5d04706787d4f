#include "platform/internet_curl.h"

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/tcp.h>
#include <netinet/in.h>
#endif

#include "platform/curl_library.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// How long one wait for the sockets may last before the transfer is looked at again, which is
// also how late a stall may be noticed.
constexpr int POLL_SLICE_MS = 100;

// What the kernel has taken in on a socket: every byte, TLS records and partial header lines
// included. 0 where it cannot tell (another system, or a kernel without the counter).
std::uint64_t socket_bytes_received(curl_socket_t socket) {
#ifdef __linux__
    tcp_info info{};
    socklen_t length = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 &&
        length >= offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received) {
        return info.tcpi_bytes_received;
    }
#else
    (void)socket;
#endif
    return 0;
}

// The sockets curl opens for one request, made and closed here so that what arrives on them
// can be counted: curl itself reports header lines only once they are complete, so a server
// that sends its head slowly would look silent. Outlives the curl handles that call into it.
struct SocketWatch {
    std::vector<curl_socket_t> open;
    std::uint64_t closed_bytes = 0;  // received on sockets already closed

    std::uint64_t bytes_received() const {
        std::uint64_t total = closed_bytes;
        for (curl_socket_t socket : open) {
            total += socket_bytes_received(socket);
        }
        return total;
    }
};

curl_socket_t open_socket(void* user, curlsocktype /*purpose*/, curl_sockaddr* address) {
    auto* watch = static_cast<SocketWatch*>(user);
    const curl_socket_t socket =
        ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (socket != CURL_SOCKET_BAD) {
        watch->open.push_back(socket);
    }
    return socket;
}

int close_socket(void* user, curl_socket_t socket) {
    auto* watch = static_cast<SocketWatch*>(user);
    std::erase(watch->open, socket);
    watch->closed_bytes += socket_bytes_received(socket);
    return ::close(socket);
}

// Both kinds of handle are deleted through this base, so `close` needs no registry. Each
// keeps the library loaded while it lives.
struct CurlObject {
    explicit CurlObject(std::shared_ptr<const CurlLibrary> library) : lib(std::move(library)) {}
    virtual ~CurlObject() = default;
    std::shared_ptr<const CurlLibrary> lib;
};

struct Session final : CurlObject {
    using CurlObject::CurlObject;
    std::string agent;
    std::string ca_file;
    std::uint32_t connect_timeout_ms = 0;  // 0: the library's own value
    std::uint32_t send_timeout_ms = 0;
    std::uint32_t receive_timeout_ms = 0;
};

struct MultiDeleter {
    const CurlLibrary* lib = nullptr;
    void operator()(CURLM* multi) const { lib->multi_cleanup(multi); }
};
struct EasyDeleter {
    const CurlLibrary* lib = nullptr;
    void operator()(CURL* easy) const { lib->easy_cleanup(easy); }
};

struct Request final : CurlObject {
    explicit Request(std::shared_ptr<const CurlLibrary> library)
        : CurlObject(std::move(library)),
          multi(lib->multi_init(), MultiDeleter{lib.get()}),
          easy(lib->easy_init(), EasyDeleter{lib.get()}) {}
    // Declared before the handles: curl closes its sockets while they are cleaned up.
    SocketWatch sockets;
    std::unique_ptr<CURLM, MultiDeleter> multi;
    std::unique_ptr<CURL, EasyDeleter> easy;
    bool attached = false;
    // The piece curl delivered last and the reader has not taken all of yet. A further piece
    // pauses curl until this one is taken, so a large answer is not pulled in faster than it
    // is read.
    std::string piece;
    std::size_t piece_pos = 0;
    bool paused = false;
    bool finished = false;
    CURLcode result = CURLE_OK;
    // The stand-in for the send and receive time-outs: once connected, a wait in which no byte
    // arrives for this long ends the transfer. 0: no limit.
    std::chrono::milliseconds stall_limit{0};
    bool connected = false;
    std::uint64_t bytes_seen = 0;
    Clock::time_point last_progress;

    bool has_piece() const { return piece_pos < piece.size(); }

    ~Request() override {
        if (attached) {
            lib->multi_remove_handle(multi.get(), easy.get());
        }
    }
};

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* request = static_cast<Request*>(user);
    if (request->has_piece()) {
        request->paused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    request->piece.assign(data, size * count);
    request->piece_pos = 0;
    return size * count;
}

// The layer's texts are UTF-16; curl wants UTF-8. A lone surrogate becomes U+FFFD.
std::string narrow(const char16_t* wide) {
    std::string out;
    for (const char16_t* p = wide; *p != u'\0'; ++p) {
        char32_t c = *p;
        if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
            ++p;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Gives up a connected transfer on which no byte at all has arrived for the stall limit, as the
// Windows receive time-out does for one read. curl's own low-speed limit averages over several
// seconds, so after some data a silent server would be kept for more than twice as long; and
// its counts of header and body bytes move only once a header line is complete.
void watch_stall(Request& request) {
    if (request.finished || request.stall_limit.count() == 0) {
        return;
    }
    CURL* easy = request.easy.get();
    const Clock::time_point now = Clock::now();
    if (!request.connected) {
        // Until the TLS handshake is done, the connect time-out is the one that applies.
        curl_off_t handshake_done_us = 0;
        if (request.lib->easy_getinfo(easy, CURLINFO_APPCONNECT_TIME_T, &handshake_done_us) ==
                CURLE_OK &&
            handshake_done_us > 0) {
            request.connected = true;
            request.last_progress = now;
        }
        return;
    }
    // curl's own counts as well, for a system where the sockets cannot tell.
    curl_off_t body_bytes = 0;
    long header_bytes = 0;
    request.lib->easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &body_bytes);
    request.lib->easy_getinfo(easy, CURLINFO_HEADER_SIZE, &header_bytes);
    const std::uint64_t seen = request.sockets.bytes_received() +
                               static_cast<std::uint64_t>(body_bytes) +
                               static_cast<std::uint64_t>(header_bytes);
    if (seen != request.bytes_seen) {
        request.bytes_seen = seen;
        request.last_progress = now;
    } else if (now - request.last_progress >= request.stall_limit) {
        request.finished = true;
        request.result = CURLE_OPERATION_TIMEDOUT;
    }
}

// Lets curl work once and notes the end of the transfer; waits for the sockets when there is
// nothing for the reader yet.
void pump(Request& request) {
    int running = 0;
    if (request.lib->multi_perform(request.multi.get(), &running) != CURLM_OK) {
        request.finished = true;
        request.result = CURLE_FAILED_INIT;
        return;
    }
    int queued = 0;
    while (CURLMsg* message = request.lib->multi_info_read(request.multi.get(), &queued)) {
        if (message->msg == CURLMSG_DONE) {
            request.finished = true;
            request.result = message->data.result;
        }
    }
    watch_stall(request);
    if (!request.finished && !request.has_piece()) {
        request.lib->multi_poll(request.multi.get(), nullptr, 0, POLL_SLICE_MS, nullptr);
    }
}

bool configure(CURL* easy, const Session& session, const std::string& url, Request& request) {
    bool ok = true;
    auto set = [&](CURLoption option, auto value) {
        ok = ok && request.lib->easy_setopt(easy, option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_HTTPGET, 1L);
    set(CURLOPT_USERAGENT, session.agent.c_str());
    // Straight to the server, whatever proxy the environment names.
    set(CURLOPT_PROXY, "");
    set(CURLOPT_NOPROXY, "*");
    set(CURLOPT_PROTOCOLS_STR, "https");
    // Redirects are followed as the Windows API follows them, but never away from https.
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!session.ca_file.empty()) {
        set(CURLOPT_CAINFO, session.ca_file.c_str());
    }
    // Background thread: no signals for name look-up time-outs.
    set(CURLOPT_NOSIGNAL, 1L);
    if (session.connect_timeout_ms > 0) {
        // Covers the name look-up, TCP and the TLS handshake.
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(session.connect_timeout_ms));
    }
    // curl has no per-send or per-receive time-out: the stall watch in `pump` stands in for
    // both, so a server that says nothing is given up.
    request.stall_limit =
        std::chrono::milliseconds(std::max(session.send_timeout_ms, session.receive_timeout_ms));
    set(CURLOPT_OPENSOCKETFUNCTION, &open_socket);
    set(CURLOPT_OPENSOCKETDATA, static_cast<void*>(&request.sockets));
    set(CURLOPT_CLOSESOCKETFUNCTION, &close_socket);
    set(CURLOPT_CLOSESOCKETDATA, static_cast<void*>(&request.sockets));
    set(CURLOPT_WRITEFUNCTION, &on_body);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&request));
    return ok;
}

class CurlInternet final : public InternetApi {
  public:
    explicit CurlInternet(CurlSettings settings) : settings_(std::move(settings)) {}

    InternetHandle open(const char16_t* agent, std::uint32_t access_type,
                        std::uint32_t /*flags*/) override {
        // Only the direct connection is offered; there is no proxy support to fall back on.
        if (access_type != INET_OPEN_TYPE_DIRECT) {
            return nullptr;
        }
        // Loaded here rather than at program start; a system without libcurl fails to open.
        auto lib = open_curl_library();
        if (!lib) {
            return nullptr;
        }
        auto session = std::make_unique<Session>(std::move(lib));
        session->agent = narrow(agent);
        session->ca_file = settings_.ca_file;
        return static_cast<CurlObject*>(session.release());
    }

    bool set_option(InternetHandle internet, std::uint32_t option, const void* value,
                    std::uint32_t length) override {
        auto* session = dynamic_cast<Session*>(static_cast<CurlObject*>(internet));
        if (session == nullptr || value == nullptr || length != sizeof(std::uint32_t)) {
            return false;
        }
        std::uint32_t ms = 0;
        std::memcpy(&ms, value, sizeof ms);
        switch (option) {
            case INET_OPTION_CONNECT_TIMEOUT:
                session->connect_timeout_ms = ms;
                return true;
            case INET_OPTION_SEND_TIMEOUT:
                session->send_timeout_ms = ms;
                return true;
            case INET_OPTION_RECEIVE_TIMEOUT:
                session->receive_timeout_ms = ms;
                return true;
            default:
                return false;
        }
    }

    // libcurl keeps no cache and has no dialogs, so the reload, no-cache-write and no-UI flags
    // hold by themselves.
    InternetHandle open_url(InternetHandle internet, const char16_t* url,
                            std::uint32_t /*flags*/) override {
        const auto* session = dynamic_cast<const Session*>(static_cast<CurlObject*>(internet));
        if (session == nullptr) {
            return nullptr;
        }
        auto request = std::make_unique<Request>(session->lib);
        if (!request->multi || !request->easy ||
            !configure(request->easy.get(), *session, narrow(url), *request) ||
            request->lib->multi_add_handle(request->multi.get(), request->easy.get()) != CURLM_OK) {
            return nullptr;
        }
        request->attached = true;
        // Like the Windows call, come back once the server has answered: here, when the first
        // piece of the body is in or the transfer has ended.
        while (!request->has_piece() && !request->finished) {
            pump(*request);
        }
        if (!request->has_piece() && request->result != CURLE_OK) {
            return nullptr;
        }
        return static_cast<CurlObject*>(request.release());
    }

    bool read(InternetHandle handle, void* buffer, std::uint32_t size,
              std::uint32_t* count) override {
        auto* request = dynamic_cast<Request*>(static_cast<CurlObject*>(handle));
        if (count == nullptr) {
            return false;
        }
        *count = 0;
        if (request == nullptr || (buffer == nullptr && size > 0)) {
            return false;
        }
        // Each read has the whole stall limit, as each Windows read has the receive time-out.
        request->last_progress = Clock::now();
        while (true) {
            if (request->has_piece()) {
                const std::size_t n =
                    std::min<std::size_t>(size, request->piece.size() - request->piece_pos);
                std::memcpy(buffer, request->piece.data() + request->piece_pos, n);
                request->piece_pos += n;
                *count = static_cast<std::uint32_t>(n);
                return true;
            }
            if (request->paused) {
                request->paused = false;
                // May hand over the held data at once, through on_body.
                request->lib->easy_pause(request->easy.get(), CURLPAUSE_CONT);
                continue;
            }
            if (request->finished) {
                return request->result == CURLE_OK;
            }
            pump(*request);
        }
    }

    void close(InternetHandle handle) override { delete static_cast<CurlObject*>(handle); }

  private:
    CurlSettings settings_;
};

}  // namespace

std::unique_ptr<InternetApi> make_curl_internet(CurlSettings settings) {
    return std::make_unique<CurlInternet>(std::move(settings));
}

std::unique_ptr<InternetApi> make_system_internet() {
    return make_curl_internet({});
}

}  // namespace platform
