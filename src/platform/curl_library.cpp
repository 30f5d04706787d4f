/*
 * Loads libcurl with dlopen on first use, looks up every entry point the layer calls into a
 * CurlLibrary, runs global initialisation, and hands the same instance to every caller while any
 * of them holds it. A static weak pointer remembers the live instance without keeping it alive.
 * The shared pointer's deleter takes the same static mutex as the loader, so the destructor's
 * global clean-up and dlclose never overlap another thread's load and initialisation.
 */
#include "platform/curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace platform {

namespace {

constexpr const char* CURL_SONAME = "libcurl.so.4";

template <typename Function>
bool look_up(void* handle, const char* name, Function& function) {
    // dlsym yields a null pointer for a symbol the library lacks, so the null check is the whole
    // success test.
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

// Stops at the first missing symbol and leaves the later pointers null; the caller then gives up
// on the whole library.
bool look_up_all(CurlLibrary& lib) {
    void* h = lib.handle;
    return look_up(h, "curl_easy_init", lib.easy_init) &&
           look_up(h, "curl_easy_cleanup", lib.easy_cleanup) &&
           look_up(h, "curl_easy_setopt", lib.easy_setopt) &&
           look_up(h, "curl_easy_getinfo", lib.easy_getinfo) &&
           look_up(h, "curl_easy_pause", lib.easy_pause) &&
           look_up(h, "curl_multi_init", lib.multi_init) &&
           look_up(h, "curl_multi_cleanup", lib.multi_cleanup) &&
           look_up(h, "curl_multi_add_handle", lib.multi_add_handle) &&
           look_up(h, "curl_multi_remove_handle", lib.multi_remove_handle) &&
           look_up(h, "curl_multi_perform", lib.multi_perform) &&
           look_up(h, "curl_multi_poll", lib.multi_poll) &&
           look_up(h, "curl_multi_info_read", lib.multi_info_read) &&
           look_up(h, "curl_global_init", lib.global_init) &&
           look_up(h, "curl_global_cleanup", lib.global_cleanup);
}

}  // namespace

// global_cleanup is left set only after global_init succeeded, because both failure paths null it;
// a library that was never initialised is only closed.
CurlLibrary::~CurlLibrary() {
    if (global_cleanup != nullptr) {
        global_cleanup();
    }
    if (handle != nullptr) {
        dlclose(handle);
    }
}

std::shared_ptr<const CurlLibrary> open_curl_library() {
    // Global initialisation and clean-up must not run while another thread uses the library;
    // the lock also makes concurrent users share one load.
    static std::mutex lock;
    static std::weak_ptr<const CurlLibrary> loaded;
    const std::lock_guard guard(lock);
    // A user still holds the library, so it is shared rather than loaded and initialised a second
    // time.
    if (auto shared = loaded.lock()) {
        return shared;
    }
    auto lib = std::make_unique<CurlLibrary>();
    lib->handle = dlopen(CURL_SONAME, RTLD_NOW | RTLD_LOCAL);
    // Returning here destroys lib, which closes the handle if dlopen got one.
    if (lib->handle == nullptr || !look_up_all(*lib)) {
        lib->global_cleanup = nullptr;  // never initialised
        return nullptr;
    }
    if (lib->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        lib->global_cleanup = nullptr;
        return nullptr;
    }
    // The last user cleans up under the lock, so that no other thread initialises meanwhile.
    std::shared_ptr<const CurlLibrary> shared(lib.release(), [](const CurlLibrary* doomed) {
        const std::lock_guard closing(lock);
        delete doomed;
    });
    loaded = shared;
    return shared;
}

}  // namespace platform
