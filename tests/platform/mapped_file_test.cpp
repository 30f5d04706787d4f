// A mapped file holds the file's bytes as they are; files with nothing to map give none.
#include "platform/mapped_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

class MappedFiles : public testing::Test {
  protected:
    void SetUp() override {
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
            out.put(static_cast<char>(i % 251));
        }
        return path;
    }
    fs::path dir_;
};

TEST_F(MappedFiles, BytesAreTheFileAcrossManyPages) {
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
    EXPECT_EQ(file->data()[4999], 4999 % 251);
}

}  // namespace
}  // namespace platform
