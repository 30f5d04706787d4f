// One attempt to get the online notice: download it, read its fields and check them.
// Every failure gives nothing; the caller keeps the built-in notice.
#pragma once

#include <optional>
#include <string_view>

#include "credit/credit_info.h"
#include "platform/internet.h"

namespace credit {

std::optional<CreditInfo> fetch_credit(platform::InternetApi& internet, std::string_view url);

// The same from NOTICE_URL through the platform's own internet layer.
std::optional<CreditInfo> fetch_credit();

}  // namespace credit
