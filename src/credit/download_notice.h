// One download of the notice document through the internet layer: 512-byte reads up to 4096
// bytes, both handles closed on every path (the request first), and a body that is empty or not
// well-formed UTF-8 given up. It does not look at the HTTP status or at what the body says.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/internet.h"

namespace credit {

// The body as UTF-8, or nothing on any failure.
std::optional<std::string> download_notice(platform::InternetApi& internet, std::string_view url);

// The same from NOTICE_URL through the platform's own internet layer.
std::optional<std::string> download_notice();

}  // namespace credit
