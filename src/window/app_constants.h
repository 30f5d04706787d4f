// The program's name and version, and the notice it shows until a downloaded one replaces it.
// The maker's host name is set when the build is configured.
#pragma once

#include <string_view>

#include "credit/credit_info.h"

#ifndef KVTN_MAKER_HOST
#error "KVTN_MAKER_HOST must be defined by the build"
#endif

namespace window {

inline constexpr std::string_view APP_NAME =
    "KVTN\u8bed\u97f3\u8ba1\u7b97\u5668";  // KVTN语音计算器
inline constexpr std::string_view APP_VERSION = "1.0";

inline constexpr std::string_view MAKER_HOST = KVTN_MAKER_HOST;

inline credit::CreditInfo default_credit() {
    return {"\u5f00\u53d1\u516c\u53f8\uff1aBrellwick",  // 开发公司：Brellwick
            std::string(MAKER_HOST), "https://" + std::string(MAKER_HOST) + "/"};
}

}  // namespace window
