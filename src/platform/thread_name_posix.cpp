// Thread names through pthreads. Linux keeps at most 15 characters; longer names are cut.
#include <pthread.h>

#include "platform/named_thread.h"

namespace platform {

void set_current_thread_name(const std::string& name) {
    constexpr std::size_t LINUX_NAME_MAX = 15;
    const std::string shown = name.substr(0, LINUX_NAME_MAX);
    pthread_setname_np(pthread_self(), shown.c_str());
}

}  // namespace platform
