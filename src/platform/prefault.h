// Makes the memory pages of a freshly allocated range present before it is written, in one
// request to the system instead of one page fault per page. Only a speed-up: the contents are
// kept, nothing is reported, and where the system has no such request it does nothing.
#pragma once

#include <cstddef>

namespace platform {

void prefault_for_writing(void* data, std::size_t size);

}  // namespace platform
