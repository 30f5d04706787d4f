// A mapped file holds the file's bytes as they are; files with nothing to map give none.
#include "platform/mapped_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

#ifdef __linux__
// The resident size in KiB of the mapping that starts at `start`, from /proc/self/smaps.
std::optional<long> resident_kib(const void* start) {
    // A mapping's header line starts with a hex "start-end" range. Field lines start with a word
    // ending in ':'. That check keeps a field name that holds a dash from being read as a header.
    std::ifstream smaps("/proc/self/smaps");
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    bool in_mapping = false;
    std::string line;
    while (std::getline(smaps, line)) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (const auto dash = first.find('-'); dash != std::string::npos && first.back() != ':') {
            // Each header line resets the flag, so only the Rss line inside the mapping starting
            // exactly at `start` is returned.
            in_mapping = std::stoull(first.substr(0, dash), nullptr, 16) == address;
        } else if (in_mapping && first == "Rss:") {
            long kib = 0;
            words >> kib;
            return kib;
        }
    }
    // Nullopt when no mapping starts at that address, or that mapping has no Rss line.
    return std::nullopt;
}
#endif

class MappedFiles : public testing::Test {
  protected:
    void SetUp() override {
        // The random seed and test name in the path keep runs and tests from sharing a directory.
        // Any leftover from an earlier run is removed first.
        dir_ = fs::temp_directory_path() /
               ("kvtn-mapped-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) +
                "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path write(const std::string& name, std::size_t size) {
        const fs::path path = dir_ / name;
        std::ofstream out(path, std::ios::binary);
        for (std::size_t i = 0; i < size; ++i) {
            // Byte i holds i % 251. Because 251 does not divide 4096, page offsets differ: byte
            // 4096 holds 80, not 0, so a page read from the wrong place shows up.
            out.put(static_cast<char>(i % 251));
        }
        return path;
    }
    fs::path dir_;
};

TEST_F(MappedFiles, BytesAreTheFileAcrossManyPages) {
    // Sizes of one byte, 4096 bytes, and 300001 bytes, the last spanning many pages with a partial
    // final one.
    for (const std::size_t size : {std::size_t{1}, std::size_t{4096}, std::size_t{300001}}) {
        SCOPED_TRACE(size);
        const auto file = MappedFile::map(write("bytes-" + std::to_string(size), size));
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(file->size(), size);
        for (std::size_t i = 0; i < size; ++i) {
            ASSERT_EQ(file->data()[i], i % 251) << i;
        }
    }
}

TEST_F(MappedFiles, ReleasedPagesLeaveResidentMemoryAndReadBackUnchanged) {
    constexpr std::size_t SIZE = 1 << 20;
    const auto file = MappedFile::map(write("released", SIZE));
    ASSERT_NE(file, nullptr);
    // Reading every byte makes the whole mapping resident before its size is checked. The final
    // `EXPECT_GT` keeps `sum` in use.
    unsigned sum = 0;
    for (std::size_t i = 0; i < SIZE; ++i) {
        sum += file->data()[i];
    }
#ifdef __linux__
    EXPECT_GE(resident_kib(file->data()).value_or(0), static_cast<long>(SIZE / 1024));
#endif
    file->release_pages();
#ifdef __linux__
    // After `release_pages` the mapping holds no resident memory. The strided reads below fault
    // pages back in and must still see the file's bytes.
    EXPECT_EQ(resident_kib(file->data()), 0);
#endif
    for (std::size_t i = 0; i < SIZE; i += 4093) {
        ASSERT_EQ(file->data()[i], i % 251) << i;
    }
    EXPECT_GT(sum, 0U);
}

// An empty file, a missing path and a directory each give nullptr.
TEST_F(MappedFiles, NothingToMapGivesNone) {
    EXPECT_EQ(MappedFile::map(write("empty", 0)), nullptr);
    EXPECT_EQ(MappedFile::map(dir_ / "missing"), nullptr);
    EXPECT_EQ(MappedFile::map(dir_), nullptr);  // a directory
}

TEST_F(MappedFiles, MappingOutlivesTheFileName) {
    const fs::path path = write("removed", 5000);
    const auto file = MappedFile::map(path);
    ASSERT_NE(file, nullptr);
    fs::remove(path);
    // The name is gone but the mapping still reads: byte 4999 is 4999 % 251 = 230.
    EXPECT_EQ(file->data()[4999], 4999 % 251);
}

}  // namespace
}  // namespace platform
