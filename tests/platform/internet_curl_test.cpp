// The libcurl layer under the real download, against a local HTTPS server that each test
// starts on 127.0.0.1 with certificates made for the run: what a good, an erroring, a
// redirecting, a silent, a stalling and a huge answer give, and what an untrusted certificate,
// a wrong name and a refused connection give.
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "credit/download_notice.h"
#include "platform/internet_curl.h"

extern char** environ;

namespace credit {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

const CreditInfo SERVED{"Hello from the test server", "more", "https://a.example/x"};
const std::string SERVED_BODY =
    R"({"text":"Hello from the test server","link":"more","url":"https://a.example/x"})";
const char* const NOTICE_PATH = "/data/info_yin.json";

// A child process with its standard output read line by line.
class ServerProcess {
  public:
    ServerProcess(const std::string& mode, const std::filesystem::path& certs,
                  const std::string& cert) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        const std::string cert_file = (certs / (cert + ".pem")).string();
        const std::string key_file = (certs / (cert + ".key")).string();
        std::vector<std::string> args = {KVTN_TEST_PYTHON, KVTN_TEST_SERVER_SCRIPT, mode, cert_file,
                                         key_file};
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, KVTN_TEST_PYTHON, &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
        if (const auto line = wait_for_line("port ", milliseconds(10000))) {
            port_ = std::stoi(line->substr(5));
        }
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) {
            close(out_);
        }
    }

    int port() const { return port_; }
    std::string url(const char* path = NOTICE_PATH) const {
        return "https://127.0.0.1:" + std::to_string(port_) + path;
    }

    // The next line that starts with `prefix`, skipping others.
    std::optional<std::string> wait_for_line(const std::string& prefix, milliseconds timeout) {
        const auto deadline = Clock::now() + timeout;
        while (true) {
            const auto end = pending_.find('\n');
            if (end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                if (line.starts_with(prefix)) {
                    return line;
                }
                continue;
            }
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
            pollfd fd{out_, POLLIN, 0};
            if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) {
                return std::nullopt;
            }
            char buffer[512];
            const ssize_t n = ::read(out_, buffer, sizeof buffer);
            if (n <= 0) {
                return std::nullopt;
            }
            pending_.append(buffer, static_cast<std::size_t>(n));
        }
    }

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    int port_ = 0;
    std::string pending_;
};

class CurlDownload : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/kvtn-credit-certs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        certs_ = pattern;
        const std::string command = std::string(KVTN_TEST_CERT_SCRIPT) + " " + certs_.string();
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(certs_); }

    static std::string ca_file() { return (certs_ / "ca.pem").string(); }

    static std::optional<CreditInfo> fetch(const std::string& url, const std::string& ca) {
        const auto internet = platform::make_curl_internet({ca});
        return fetch_credit(*internet, url);
    }

    static double seconds_since(Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    static inline std::filesystem::path certs_;
};

struct AnswerCase {
    const char* name;
    const char* mode;
    const char* cert;
    bool trust_test_authority;
    std::optional<CreditInfo> expected;
};

TEST_F(CurlDownload, OutcomesOfServersThatAnswer) {
    const AnswerCase cases[] = {
        {"valid notice", "notice", "good", true, SERVED},
        {"error status page carrying the fields", "error-page", "good", true, SERVED},
        {"redirect to another https path", "redirect", "good", true, SERVED},
        {"certificate from an untrusted authority", "notice", "rogue", true, std::nullopt},
        {"certificate for another name", "notice", "wrong-name", true, std::nullopt},
        {"test authority not given: system trust only", "notice", "good", false, std::nullopt},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        ServerProcess server(c.mode, certs_, c.cert);
        ASSERT_GT(server.port(), 0);
        EXPECT_EQ(fetch(server.url(), c.trust_test_authority ? ca_file() : ""), c.expected);
    }
}

TEST_F(CurlDownload, RequestsTheExactPathWithTheAgent) {
    ServerProcess server("notice", certs_, "good");
    ASSERT_GT(server.port(), 0);
    EXPECT_EQ(fetch(server.url(), ca_file()), SERVED);
    EXPECT_EQ(server.wait_for_line("request ", milliseconds(5000)),
              "request /data/info_yin.json KVTN-numiq");
}

TEST_F(CurlDownload, ProxySettingsInTheEnvironmentAreNotUsed) {
    ServerProcess server("notice", certs_, "good");
    ASSERT_GT(server.port(), 0);
    // Port 9 on this machine refuses: any request that went through the proxy would fail.
    const char* const names[] = {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"};
    for (const char* name : names) {
        setenv(name, "http://127.0.0.1:9", 1);
    }
    const auto got = fetch(server.url(), ca_file());
    for (const char* name : names) {
        unsetenv(name);
    }
    EXPECT_EQ(got, SERVED);
}

struct SilentCase {
    const char* name;
    const char* mode;
    std::optional<CreditInfo> expected;
};

// Each server here stops talking; the download must give up on its own after about the 3 s
// time-out: not at once (that would be a different failure) and well before the server would
// have hung up by itself.
TEST_F(CurlDownload, SilentServersAreGivenUpAfterTheTimeOut) {
    const SilentCase cases[] = {
        {"accepts and never starts TLS", "silent-tcp", std::nullopt},
        {"completes TLS and never answers", "silent-tls", std::nullopt},
        // The read that times out ends the body; what came before it is scanned.
        {"sends the notice, then stalls", "stall-after-notice", SERVED},
    };
    for (const SilentCase& c : cases) {
        SCOPED_TRACE(c.name);
        ServerProcess server(c.mode, certs_, "good");
        ASSERT_GT(server.port(), 0);
        const auto start = Clock::now();
        EXPECT_EQ(fetch(server.url(), ca_file()), c.expected);
        const double took = seconds_since(start);
        EXPECT_GT(took, 2.0);
        EXPECT_LT(took, 8.0);
    }
}

struct SteadyCase {
    const char* name;
    const char* mode;
    double at_least_seconds;  // how long the server takes to send everything
};

// Each server takes longer than one time-out to send its answer, but never falls silent for
// that long: it must be waited for to the end.
TEST_F(CurlDownload, SlowButSteadyServersAreNotCutOff) {
    const SteadyCase cases[] = {
        // Four pieces of the body 1.2 s apart.
        {"body in slow pieces", "trickle", 4.0},
        // 19 bytes of status line and headers 0.5 s apart, then the body in 20-byte pieces.
        {"status line and headers byte by byte", "trickle-head", 10.0},
    };
    for (const SteadyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ServerProcess server(c.mode, certs_, "good");
        ASSERT_GT(server.port(), 0);
        const auto start = Clock::now();
        EXPECT_EQ(fetch(server.url(), ca_file()), SERVED);
        EXPECT_GT(seconds_since(start), c.at_least_seconds);
    }
}

TEST_F(CurlDownload, RefusedConnectionGivesNothingAtOnce) {
    // A port bound without listening refuses connections, and stays ours while bound.
    const int sock = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(sock, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string url =
        "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + NOTICE_PATH;

    const auto start = Clock::now();
    EXPECT_EQ(fetch(url, ca_file()), std::nullopt);
    EXPECT_LT(seconds_since(start), 2.0);
    close(sock);
}

TEST_F(CurlDownload, HugeBodyIsReadOnlyToTheCap) {
    ServerProcess server("big", certs_, "good");
    ASSERT_GT(server.port(), 0);
    const auto internet = platform::make_curl_internet({ca_file()});
    const auto body = download_notice(*internet, server.url());
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(body->size(), 4096u);
    EXPECT_EQ(*body, SERVED_BODY + std::string(4096 - SERVED_BODY.size(), ' '));
    // The server could not hand over its 10 MB: the client stopped reading and hung up.
    const auto line = server.wait_for_line("cut ", milliseconds(10000));
    ASSERT_TRUE(line.has_value()) << "the server sent everything or never noticed the hang-up";
    EXPECT_LT(std::stoll(line->substr(4)), 10LL * 1024 * 1024);
}

}  // namespace
}  // namespace credit
