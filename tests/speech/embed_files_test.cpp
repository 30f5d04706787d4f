// The build's file embedding: every byte, in order, whatever the size, under the chosen name.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "embedded_test_files.h"

namespace {

using namespace embed_test;

TEST(EmbedFiles, EmptyFileGivesAnEmptyArray) {
    EXPECT_EQ(EMPTY_BIN.size(), 0u);
}

// every-byte.bin holds 0x00 to 0xff once each, then 0x7f: 257 bytes, not a whole line of 16.
TEST(EmbedFiles, KeepsEveryByteValueInOrder) {
    ASSERT_EQ(EVERY_BYTE_BIN.size(), 257u);
    for (std::size_t i = 0; i < 256; ++i) {
        EXPECT_EQ(EVERY_BYTE_BIN[i], static_cast<std::uint8_t>(i)) << "byte " << i;
    }
    EXPECT_EQ(EVERY_BYTE_BIN[256], 0x7f);
}

TEST(EmbedFiles, NamedEntryTakesTheGivenSymbol) {
    EXPECT_EQ(RENAMED.size(), EVERY_BYTE_BIN.size());
    EXPECT_EQ(RENAMED, EVERY_BYTE_BIN);
}

// The arrays are usable in constant expressions, so tables over them need no start-up code.
static_assert(EVERY_BYTE_BIN[255] == 0xff);

}  // namespace
