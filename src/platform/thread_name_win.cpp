// Thread names through SetThreadDescription, looked up at run time because Windows versions
// before 10 (1607) do not have it; there the thread simply stays unnamed.
#include <windows.h>

#include "platform/named_thread.h"

namespace platform {

void set_current_thread_name(const std::string& name) {
    using SetThreadDescriptionFn = HRESULT(WINAPI*)(HANDLE, PCWSTR);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    if (kernel == nullptr) {
        return;
    }
    // Through a generic function pointer type, the documented way to convert GetProcAddress.
    const auto set_description = reinterpret_cast<SetThreadDescriptionFn>(
        reinterpret_cast<void (*)()>(GetProcAddress(kernel, "SetThreadDescription")));
    if (set_description == nullptr) {
        return;
    }
    // Our thread names are ASCII, so widening each character is the whole conversion.
    const std::wstring wide(name.begin(), name.end());
    set_description(GetCurrentThread(), wide.c_str());
}

}  // namespace platform
