// libcurl is in memory only while a session or request of the internet layer is open: the
// program does not pay for it at start, nor after its one download.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/internet_curl.h"

namespace platform {
namespace {

bool curl_mapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("/libcurl.so") != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(CurlLoading, LoadedForAnOpenSessionAndUnloadedAfterTheLast) {
    EXPECT_FALSE(curl_mapped());  // not linked into the program
    auto internet = make_curl_internet({});
    EXPECT_FALSE(curl_mapped());  // making the layer loads nothing yet

    InternetHandle first = internet->open(u"agent", INET_OPEN_TYPE_DIRECT, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(curl_mapped());
    InternetHandle second = internet->open(u"agent", INET_OPEN_TYPE_DIRECT, 0);
    ASSERT_NE(second, nullptr);
    internet->close(first);
    EXPECT_TRUE(curl_mapped());  // still in use by the second session
    internet->close(second);
    EXPECT_FALSE(curl_mapped());

    // Loaded again for the next user, and usable: a request to a port nobody listens on fails
    // in the library rather than in the loading.
    InternetHandle again = internet->open(u"agent", INET_OPEN_TYPE_DIRECT, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(curl_mapped());
    EXPECT_EQ(internet->open_url(again, u"https://127.0.0.1:1/", 0), nullptr);
    internet->close(again);
    EXPECT_FALSE(curl_mapped());
}

}  // namespace
}  // namespace platform
