/*
 * One notice attempt: download the body, then turn it into a checked notice; a failed download
 * gives nothing and nothing is parsed.
 */
#include "credit/fetch_credit.h"

#include "credit/download_notice.h"
#include "credit/notice_from_body.h"
#include "credit/notice_limits.h"

namespace credit {

std::optional<CreditInfo> fetch_credit(platform::InternetApi& internet, std::string_view url) {
    const std::optional<std::string> body = download_notice(internet, url);
    if (!body) {
        return std::nullopt;
    }
    return notice_from_body(*body);
}

std::optional<CreditInfo> fetch_credit() {
    // A fresh internet layer serves this one attempt and is destroyed when it returns.
    const std::unique_ptr<platform::InternetApi> internet = platform::make_system_internet();
    return fetch_credit(*internet, NOTICE_URL);
}

}  // namespace credit
