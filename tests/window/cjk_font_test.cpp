/*
 * Tests how one font file is picked from an ordered list of candidate paths and then mapped. Each
 * candidate is built in a fresh temporary directory as a missing path, regular file, directory,
 * symlink, dangling link or FIFO. The tests check both the index that choose_font_candidate
 * returns and that load_cjk_font maps exactly that candidate's bytes. Further tests show that a
 * failed map yields null without trying later candidates, and that cjk_front_font shares the
 * loaded file's bytes as face 0.
 */
#include "window/cjk_font.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace window {
namespace {

namespace fs = std::filesystem;

// How each candidate path is set up in a fresh directory.
enum class Entry { Missing, File, Directory, LinkToFile, DanglingLink, LinkToDirectory, Fifo };

class FontCandidates : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp rewrites the trailing XXXXXX in place, so the name it makes ends up in this
        // string's own buffer.
        std::string pattern = (fs::temp_directory_path() / "kvtn-fonts-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Empties the directory for the next set of candidates.
    void clear() {
        // One test reuses the directory for every table case, and leftover candidates would clash
        // with the next case's identical names.
        for (const auto& entry : fs::directory_iterator(dir_)) {
            fs::remove_all(entry.path());
        }
    }

    // Candidate i holds the bytes "font i" where it is (or leads to) a file.
    std::vector<fs::path> make(const std::vector<Entry>& entries) {
        std::vector<fs::path> paths;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const fs::path path = dir_ / ("candidate-" + std::to_string(i));
            // The target is named by index, so each link leads to its own file or directory.
            const fs::path target = dir_ / ("target-" + std::to_string(i));
            switch (entries[i]) {
                case Entry::Missing:
                    break;
                case Entry::File:
                    write(path, i);
                    break;
                case Entry::Directory:
                    fs::create_directory(path);
                    break;
                case Entry::LinkToFile:
                    // For a link the bytes go into the target, so reading through the link still
                    // gives "font i".
                    write(target, i);
                    fs::create_symlink(target, path);
                    break;
                case Entry::DanglingLink:
                    // The target is never created, which leaves the link dangling.
                    fs::create_symlink(target, path);
                    break;
                case Entry::LinkToDirectory:
                    fs::create_directory(target);
                    fs::create_directory_symlink(target, path);
                    break;
                case Entry::Fifo:
                    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
                    break;
            }
            // Missing entries are still listed, so an expected index matches the entry's position.
            paths.push_back(path);
        }
        return paths;
    }

    // For example, i = 2 gives the six bytes of "font 2".
    static std::vector<std::uint8_t> bytes_of(std::size_t i) {
        const std::string text = "font " + std::to_string(i);
        return {text.begin(), text.end()};
    }

  private:
    static void write(const fs::path& path, std::size_t i) {
        std::ofstream out(path, std::ios::binary);
        const auto bytes = bytes_of(i);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    fs::path dir_;
};

struct ChoiceCase {
    const char* name;
    std::vector<Entry> entries;
    std::optional<std::size_t> chosen;
};

// For example, in "only the last qualifies" the directory and the dangling link are passed over
// and index 2 is expected.
const ChoiceCase CHOICE_CASES[] = {
    {"none exists", {Entry::Missing, Entry::Missing, Entry::Missing}, std::nullopt},
    {"first exists", {Entry::File, Entry::File, Entry::File}, 0},
    {"first missing second exists", {Entry::Missing, Entry::File, Entry::File}, 1},
    {"directory in the way", {Entry::Directory, Entry::File, Entry::Missing}, 1},
    {"link to a file qualifies", {Entry::LinkToFile, Entry::File, Entry::File}, 0},
    {"dangling link does not", {Entry::DanglingLink, Entry::Missing, Entry::File}, 2},
    {"link to a directory does not", {Entry::LinkToDirectory, Entry::File, Entry::File}, 1},
    {"fifo is no regular file", {Entry::Fifo, Entry::Missing, Entry::File}, 2},
    {"only the last qualifies", {Entry::Directory, Entry::DanglingLink, Entry::LinkToFile}, 2},
};

TEST_F(FontCandidates, TheFirstRegularFileIsChosenAndMapped) {
    for (const ChoiceCase& c : CHOICE_CASES) {
        SCOPED_TRACE(c.name);
        clear();
        const auto paths = make(c.entries);
        EXPECT_EQ(choose_font_candidate(paths), c.chosen);
        // Both functions must agree: whatever index is chosen, its bytes are the ones that get
        // mapped.
        const auto file = load_cjk_font(paths);
        if (c.chosen) {
            ASSERT_NE(file, nullptr);
            EXPECT_EQ(std::vector<std::uint8_t>(file->data(), file->data() + file->size()),
                      bytes_of(*c.chosen));
        } else {
            EXPECT_EQ(file, nullptr);
        }
    }
}

// A regular file with nothing to map: files in /proc report a size of 0.
const fs::path UNMAPPABLE_REGULAR_FILE = "/proc/self/mem";

// /proc/self/mem passes the regular-file check, so index 0 is chosen; mapping it fails, and the
// good file at index 1 is never tried.
TEST_F(FontCandidates, FailedMapEndsTheStepWithoutTryingTheNext) {
    ASSERT_TRUE(fs::is_regular_file(UNMAPPABLE_REGULAR_FILE));
    auto paths = make({Entry::Missing, Entry::File});
    paths[0] = UNMAPPABLE_REGULAR_FILE;
    EXPECT_EQ(choose_font_candidate(paths), 0U);
    EXPECT_EQ(load_cjk_font(paths), nullptr);
}

TEST_F(FontCandidates, CjkFaceZeroInFrontFileShared) {
    const auto file = load_cjk_font(make({Entry::File}));
    ASSERT_NE(file, nullptr);
    const platform::FontData cjk = cjk_front_font(file);
    EXPECT_EQ(cjk.owner, file);
    // A matching data pointer shows the front font reuses the mapping rather than holding a copy.
    EXPECT_EQ(cjk.bytes.data(), file->data());
    EXPECT_EQ(cjk.bytes.size(), file->size());
    EXPECT_EQ(cjk.index, 0);
}

}  // namespace
}  // namespace window
