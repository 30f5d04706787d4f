#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/mapped_file.h"

namespace platform {

namespace {

// The file and the mapping object are only needed to make the view, which keeps both alive.
struct Handle {
    HANDLE handle;
    ~Handle() {
        if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
        }
    }
};

}  // namespace

std::shared_ptr<const MappedFile> MappedFile::map(const std::filesystem::path& path) {
    const Handle file{CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    LARGE_INTEGER size{};
    if (file.handle == INVALID_HANDLE_VALUE || !GetFileSizeEx(file.handle, &size) ||
        size.QuadPart <= 0) {
        return nullptr;
    }
    const Handle mapping{CreateFileMappingW(file.handle, nullptr, PAGE_READONLY, 0, 0, nullptr)};
    if (mapping.handle == nullptr) {
        return nullptr;
    }
    void* data = MapViewOfFile(mapping.handle, FILE_MAP_READ, 0, 0, 0);
    if (data == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<const MappedFile>(new MappedFile(
        static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(size.QuadPart)));
}

void MappedFile::release_pages() const {
    // Unlocking pages that are not locked takes them out of the working set (and reports
    // ERROR_NOT_LOCKED, which is expected).
    VirtualUnlock(const_cast<std::uint8_t*>(data_), size_);
}

MappedFile::~MappedFile() {
    UnmapViewOfFile(data_);
}

}  // namespace platform
