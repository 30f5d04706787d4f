// A whole file mapped read-only into memory. The system reads a page of it only when that page
// is first touched, so a program that uses a few parts of a large file (a font's tables and the
// glyphs it draws) neither reads nor keeps the rest. Unmapped when the object goes.
// Where the file is shortened by someone else while mapped, touching the lost pages raises a
// bus error on POSIX systems (Windows does not let a mapped file shrink); the program maps
// only system files that are replaced, never rewritten in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace platform {

class MappedFile {
  public:
    // The mapped file, shared by whoever keeps its bytes; none when the file cannot be opened,
    // is empty (nothing to map; files in /proc report a size of 0) or cannot be mapped.
    static std::shared_ptr<const MappedFile> map(const std::filesystem::path& path);

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

    // Takes the pages read so far out of the program's resident memory. They stay in the
    // system's file cache and are read again, unchanged, when next touched: for a file read in
    // bursts (a font at each bake) and left alone in between.
    void release_pages() const;

  private:
    MappedFile(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace platform
