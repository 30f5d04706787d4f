// From a downloaded body to a notice: the three fields taken out by the scanner, each search
// starting from the top of the body, and the notice kept only when it passes every check.
#pragma once

#include <optional>
#include <string_view>

#include "credit/credit_info.h"

namespace credit {

std::optional<CreditInfo> notice_from_body(std::string_view body);

}  // namespace credit
