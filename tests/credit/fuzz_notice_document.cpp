// libFuzzer target over the notice document path: the scanner on any bytes, the checks on any
// three texts, and, for bodies the download would pass on (well-formed UTF-8), the whole
// body-to-notice path with every rule of an accepted notice checked again independently.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "credit/notice_document.h"
#include "platform/utf8.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// An independent reading of the rules for well-formed UTF-8: characters are the bytes that do
// not continue a sequence.
std::size_t characters(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s) {
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

bool holds_white_space(std::string_view s) {
    for (std::size_t pos = 0; pos < s.size();) {
        const platform::DecodedChar c = platform::decode_utf8_at(s, pos);
        if (credit::is_white_space(c.code_point)) {
            return true;
        }
        pos += c.length;
    }
    return false;
}

void check_accepted(std::string_view text, std::string_view link, std::string_view url) {
    require(platform::is_well_formed_utf8(text) && platform::is_well_formed_utf8(link) &&
            platform::is_well_formed_utf8(url));
    require(characters(text) >= 1 && characters(text) <= 80);
    require(characters(link) >= 1 && characters(link) <= 40);
    require(url.size() <= 200);
    require(url.substr(0, 8) == "https://");
    require(!holds_white_space(url));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);

    // The scanner on anything: a value is never longer than the body it came from.
    for (const std::string_view key : {"text", "link", "url"}) {
        const std::optional<std::string> value = credit::json_string_field(body, key);
        require(!value || value->size() < body.size());
    }

    // The checks on any three texts, cut from the input at its first two NUL bytes.
    const std::size_t first = body.find('\0');
    const std::size_t second = first == std::string_view::npos ? first : body.find('\0', first + 1);
    if (second != std::string_view::npos) {
        const std::string_view text = body.substr(0, first);
        const std::string_view link = body.substr(first + 1, second - first - 1);
        const std::string_view url = body.substr(second + 1);
        const bool well_formed = platform::is_well_formed_utf8(text) &&
                                 platform::is_well_formed_utf8(link) &&
                                 platform::is_well_formed_utf8(url);
        if (credit::accept_credit(text, link, url) && well_formed) {
            check_accepted(text, link, url);
        }
    }

    // The path a downloaded body takes.
    if (platform::is_well_formed_utf8(body)) {
        if (const auto notice = credit::notice_from_body(body)) {
            check_accepted(notice->text, notice->link, notice->url);
        }
    }
    return 0;
}
