#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/mapped_file.h"

namespace platform {

namespace {

// The descriptor is only needed to make the mapping, which outlives it.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) {
            close(fd);
        }
    }
};

}  // namespace

std::shared_ptr<const MappedFile> MappedFile::map(const std::filesystem::path& path) {
    const FileDescriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat status {};
    if (file.fd < 0 || fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size <= 0) {
        return nullptr;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.fd, 0);
    if (data == MAP_FAILED) {
        return nullptr;
    }
    return std::unique_ptr<const MappedFile>(
        new MappedFile(static_cast<const std::uint8_t*>(data), size));
}

void MappedFile::release_pages() const {
    // The mapping is private and never written: dropping its pages loses nothing.
    madvise(const_cast<std::uint8_t*>(data_), size_, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
    munmap(const_cast<std::uint8_t*>(data_), size_);
}

}  // namespace platform
