// Populating pages ahead of a write must never touch what the range already holds.
#include "platform/prefault.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace platform {
namespace {

TEST(Prefault, ContentsAroundAndInsideTheRangeAreKept) {
    // Large enough to be its own mapping, with ranges that start and end inside pages.
    std::vector<std::uint8_t> bytes(3 << 20);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
    }
    struct Range {
        std::size_t offset;
        std::size_t size;
    };
    for (const Range range :
         {Range{0, bytes.size()}, Range{123, 2 << 20}, Range{4097, 10}, Range{bytes.size(), 0}}) {
        prefault_for_writing(bytes.data() + range.offset, range.size);
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        ASSERT_EQ(bytes[i], static_cast<std::uint8_t>(i * 31 + 7)) << i;
    }
}

TEST(Prefault, ReservedMemoryCanBeWrittenAfterwards) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(5 << 20);
    prefault_for_writing(bytes.data(), bytes.capacity());
    bytes.assign(5 << 20, 0xA5);
    EXPECT_EQ(bytes.front(), 0xA5);
    EXPECT_EQ(bytes.back(), 0xA5);
}

}  // namespace
}  // namespace platform
