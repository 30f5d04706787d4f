// The internet layer: the open / set option / open URL / read / close handle contract of the
// Windows Internet API, as the notice download uses it. It moves bytes and nothing more: the
// read loop, the size cap, the close order and every check of the body belong to the caller.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

// An opaque handle of the layer: the internet (root) handle or a request handle. Null means
// failure, as with the Windows API.
using InternetHandle = void*;

// The values of the Windows Internet API, so that a recording fake can check what is passed.
inline constexpr std::uint32_t INET_OPEN_TYPE_DIRECT = 1;
inline constexpr std::uint32_t INET_OPTION_CONNECT_TIMEOUT = 2;
inline constexpr std::uint32_t INET_OPTION_SEND_TIMEOUT = 5;
inline constexpr std::uint32_t INET_OPTION_RECEIVE_TIMEOUT = 6;
inline constexpr std::uint32_t INET_FLAG_RELOAD = 0x80000000;
inline constexpr std::uint32_t INET_FLAG_NO_CACHE_WRITE = 0x04000000;
inline constexpr std::uint32_t INET_FLAG_NO_UI = 0x00000200;

class InternetApi {
  public:
    virtual ~InternetApi() = default;

    // `agent` is NUL-terminated UTF-16. Returns the internet handle, or null.
    virtual InternetHandle open(const char16_t* agent, std::uint32_t access_type,
                                std::uint32_t flags) = 0;
    // `value` points at `length` bytes. The caller may ignore the result.
    virtual bool set_option(InternetHandle internet, std::uint32_t option, const void* value,
                            std::uint32_t length) = 0;
    // `url` is NUL-terminated UTF-16. Returns a request handle once the request has been sent
    // and answered (whatever its status), or null on failure.
    virtual InternetHandle open_url(InternetHandle internet, const char16_t* url,
                                    std::uint32_t flags) = 0;
    // Places at most `size` bytes of the body in `buffer` and their number in `*count`.
    // A count of 0 with true means the end of the body.
    virtual bool read(InternetHandle request, void* buffer, std::uint32_t size,
                      std::uint32_t* count) = 0;
    virtual void close(InternetHandle handle) = 0;
};

// The platform's own implementation: the Windows Internet API on Windows, libcurl elsewhere.
std::unique_ptr<InternetApi> make_system_internet();

}  // namespace platform
