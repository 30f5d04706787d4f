// libcurl opened at run time by the internet layer, and closed again once nothing uses it.
// The program fetches one notice in the background; linked in, libcurl and the TLS and
// authentication libraries behind it would be loaded (and their start-up code run) on the UI
// thread before the window could open, and stay in memory for the whole run.
#pragma once

#include <curl/curl.h>

#include <memory>

namespace platform {

// The entry points the layer calls, looked up in the loaded library. Initialised globally
// while the object lives.
struct CurlLibrary {
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_pause) easy_pause = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_poll) multi_poll = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_global_cleanup) global_cleanup = nullptr;

    CurlLibrary() = default;
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
    ~CurlLibrary();

    void* handle = nullptr;  // from dlopen
};

// The library shared by every user alive at the time; loaded and initialised by the first,
// cleaned up and closed after the last. Empty when it cannot be loaded or initialised.
// Safe to call from any thread.
std::shared_ptr<const CurlLibrary> open_curl_library();

}  // namespace platform
