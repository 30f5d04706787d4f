// The Windows internet layer (wininet) under Wine, under the real notice fetch, against local
// HTTPS servers that the test fixture has started (wine_notice_servers.sh) with a throw-away
// authority trusted inside the Wine prefix: what a good and an erroring answer give, and what
// an untrusted certificate, a wrong name and a refused connection give.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "credit/download_notice.h"
#include "platform/internet.h"

namespace credit {
namespace {

const CreditInfo SERVED{"Hello from the test server", "more", "https://a.example/x"};

// The fixture's port file for one server, read from the host's file system.
int port_of(const std::string& server) {
    std::ifstream file(std::string(KVTN_WINE_SERVERS_DIR) + "/" + server + ".port");
    int port = 0;
    file >> port;
    return port;
}

struct ServerCase {
    const char* name;
    const char* server;
    std::optional<CreditInfo> expected;
};

void PrintTo(const ServerCase& c, std::ostream* os) {
    *os << c.name;
}

class WinInternetFetch : public testing::TestWithParam<ServerCase> {};

// The notice server only answers the exact path and agent, so a served notice also shows that
// both went out as they should.
TEST_P(WinInternetFetch, GivesTheNoticeOnlyFromATrustedServerThatAnswers) {
    const ServerCase& c = GetParam();
    const int port = port_of(c.server);
    ASSERT_GT(port, 0) << "no port for " << c.server << ": the server fixture did not run";
    const std::string url = "https://localhost:" + std::to_string(port) + "/data/info_yin.json";

    EXPECT_EQ(fetch_credit(*platform::make_system_internet(), url), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, WinInternetFetch,
    testing::Values(ServerCase{"valid_notice", "notice", SERVED},
                    ServerCase{"error_status_page_carrying_the_fields", "error-page", SERVED},
                    ServerCase{"certificate_from_an_untrusted_authority", "rogue", std::nullopt},
                    ServerCase{"certificate_for_another_name", "wrong-name", std::nullopt},
                    ServerCase{"refused_connection", "closed", std::nullopt}),
    [](const testing::TestParamInfo<ServerCase>& param_info) {
        return std::string(param_info.param.name);
    });

}  // namespace
}  // namespace credit
