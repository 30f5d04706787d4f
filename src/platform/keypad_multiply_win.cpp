#include <windows.h>

#include "platform/input_event.h"

namespace platform {

bool numpad_multiply_down() {
    // The top bit says "down now"; the low bit (pressed since the last call) is not wanted.
    return (static_cast<unsigned short>(GetAsyncKeyState(VK_MULTIPLY)) & 0x8000U) != 0;
}

}  // namespace platform
