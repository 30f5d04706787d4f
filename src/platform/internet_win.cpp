// The internet layer over the Windows Internet API (wininet), for the Windows build.
#include <windows.h>
#include <wininet.h>

#include <string>

#include "platform/internet.h"

namespace platform {

static_assert(INET_OPEN_TYPE_DIRECT == INTERNET_OPEN_TYPE_DIRECT);
static_assert(INET_OPTION_CONNECT_TIMEOUT == INTERNET_OPTION_CONNECT_TIMEOUT);
static_assert(INET_OPTION_SEND_TIMEOUT == INTERNET_OPTION_SEND_TIMEOUT);
static_assert(INET_OPTION_RECEIVE_TIMEOUT == INTERNET_OPTION_RECEIVE_TIMEOUT);
static_assert(INET_FLAG_RELOAD == INTERNET_FLAG_RELOAD);
static_assert(INET_FLAG_NO_CACHE_WRITE == INTERNET_FLAG_NO_CACHE_WRITE);
static_assert(INET_FLAG_NO_UI == INTERNET_FLAG_NO_UI);
static_assert(sizeof(wchar_t) == sizeof(char16_t));

namespace {

// The layer's texts are char16_t; the API's are wchar_t of the same width. Copying keeps the
// two types apart instead of reading one through the other.
std::wstring as_wide(const char16_t* text) {
    std::wstring out;
    for (const char16_t* p = text; *p != u'\0'; ++p) {
        out += static_cast<wchar_t>(*p);
    }
    return out;
}

class WinInternet final : public InternetApi {
  public:
    InternetHandle open(const char16_t* agent, std::uint32_t access_type,
                        std::uint32_t flags) override {
        const std::wstring wide_agent = as_wide(agent);
        return InternetOpenW(wide_agent.c_str(), access_type, nullptr, nullptr, flags);
    }

    bool set_option(InternetHandle internet, std::uint32_t option, const void* value,
                    std::uint32_t length) override {
        // The API takes a non-const buffer but only reads it when setting an option.
        return InternetSetOptionW(internet, option, const_cast<void*>(value), length) != FALSE;
    }

    InternetHandle open_url(InternetHandle internet, const char16_t* url,
                            std::uint32_t flags) override {
        const std::wstring wide_url = as_wide(url);
        return InternetOpenUrlW(internet, wide_url.c_str(), nullptr, 0, flags, 0);
    }

    bool read(InternetHandle request, void* buffer, std::uint32_t size,
              std::uint32_t* count) override {
        DWORD read_bytes = 0;
        const BOOL ok = InternetReadFile(request, buffer, size, &read_bytes);
        *count = static_cast<std::uint32_t>(read_bytes);
        return ok != FALSE;
    }

    void close(InternetHandle handle) override { InternetCloseHandle(handle); }
};

}  // namespace

std::unique_ptr<InternetApi> make_system_internet() {
    return std::make_unique<WinInternet>();
}

}  // namespace platform
