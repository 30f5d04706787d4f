/*
 * Turns a body into a notice: text, link and url are each found by json_string_field from the top
 * of the body, any missing field gives nothing, and accept_credit decides on the rest.
 */
#include "credit/notice_from_body.h"

#include <utility>

#include "credit/accept_credit.h"
#include "credit/json_string_field.h"

namespace credit {

std::optional<CreditInfo> notice_from_body(std::string_view body) {
    std::optional<std::string> text = json_string_field(body, "text");
    if (!text) {
        return std::nullopt;
    }
    std::optional<std::string> link = json_string_field(body, "link");
    if (!link) {
        return std::nullopt;
    }
    std::optional<std::string> url = json_string_field(body, "url");
    if (!url) {
        return std::nullopt;
    }
    if (!accept_credit(*text, *link, *url)) {
        return std::nullopt;
    }
    return CreditInfo{std::move(*text), std::move(*link), std::move(*url)};
}

}  // namespace credit
