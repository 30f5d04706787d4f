// Starts a detached thread that carries a name (for debuggers and process listings). A thread
// that cannot be started is reported by the return value, never by an exception; the work and
// whatever it owns are then released. Nothing here keeps track of the threads it starts.
#pragma once

#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {

// Names the calling thread; best effort, silently ignored where the system cannot.
void set_current_thread_name(const std::string& name);

template <class Work>
bool start_detached_thread(std::string name, Work work) {
    try {
        std::thread thread([name = std::move(name), work = std::move(work)]() mutable {
            set_current_thread_name(name);
            work();
        });
        thread.detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace platform
