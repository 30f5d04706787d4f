// The internet layer over libcurl, for the Linux build: a direct HTTPS connection (never a
// proxy), certificate and host name checked, the time-outs honoured, the body handed to the
// reader piece by piece as it arrives. It keeps no cache and shows nothing.
#pragma once

#include <memory>
#include <string>

#include "platform/internet.h"

namespace platform {

struct CurlSettings {
    // A PEM file of certificate authorities to trust instead of the system's. The program never
    // sets it; tests use it to trust a throw-away authority of their own.
    std::string ca_file;
};

std::unique_ptr<InternetApi> make_curl_internet(CurlSettings settings);

}  // namespace platform
