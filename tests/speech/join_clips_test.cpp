/*
 * Tests join_clips, which merges WAV clips into one buffer: the first listed clip's 44-byte header
 * with its two size fields rewritten, followed by every listed clip's samples in list order. A
 * local three-clip table checks this byte by byte, including repeats and a clip with no samples.
 * The embedded table is then checked through the one-argument call.
 */
#include "speech/clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "wav_fixture.h"

namespace {

using speech_test::get_u32;
using speech_test::make_wav;
using speech_test::sample_bytes;
using speech_test::WavFields;

constexpr std::size_t HEADER = 44;

// Three clips whose headers differ outside the size fields and whose samples differ, so a
// joined buffer shows which header and which samples went where. Clip 1 has no samples.
struct SmallTable {
    // The files are declared before clips, so member order guarantees they exist when each
    // VoiceClip is built from them.
    std::array<std::vector<std::uint8_t>, 3> files{
        make_wav(WavFields{1, 1, 22050, 16, 44100, 2}, sample_bytes(10, 1)),
        make_wav(WavFields{1, 2, 8000, 8, 16000, 2}, {}),
        make_wav(WavFields{3, 1, 48000, 32, 192000, 4}, sample_bytes(6, 100)),
    };
    std::array<speech::VoiceClip, 3> clips{speech::VoiceClip{files[0]}, speech::VoiceClip{files[1]},
                                           speech::VoiceClip{files[2]}};
};

// Everything past the fixed 44-byte header counts as samples; a header-only file gives an empty
// vector.
std::vector<std::uint8_t> samples_of(const std::vector<std::uint8_t>& file) {
    return {file.begin() + HEADER, file.end()};
}

TEST(JoinClipsTest, EmptyListGivesEmptyBuffer) {
    SmallTable table;
    EXPECT_TRUE(speech::join_clips({}, table.clips).empty());
}

TEST(JoinClipsTest, SingleClipIsItsFileByteForByte) {
    SmallTable table;
    for (std::size_t index = 0; index < table.files.size(); ++index) {
        // A one-entry list must return the clip's file unchanged, size fields included, even for
        // clip 1 whose data part is empty.
        const std::array<speech::ClipIndex, 1> list{index};
        EXPECT_EQ(speech::join_clips(list, table.clips), table.files[index]) << "clip " << index;
    }
}

struct JoinCase {
    std::vector<speech::ClipIndex> clips;
};

class JoinClipsListTest : public testing::TestWithParam<JoinCase> {};

TEST_P(JoinClipsListTest, FirstHeaderWithNewSizesThenSamplesInOrder) {
    SmallTable table;
    const std::vector<speech::ClipIndex>& list = GetParam().clips;
    const std::vector<std::uint8_t> joined = speech::join_clips(list, table.clips);

    std::vector<std::uint8_t> expected_samples;
    for (speech::ClipIndex index : list) {
        const std::vector<std::uint8_t> samples = samples_of(table.files[index]);
        expected_samples.insert(expected_samples.end(), samples.begin(), samples.end());
    }
    // n is the total sample bytes across the list, counting a repeated clip once for each time it
    // appears.
    const std::size_t n = expected_samples.size();

    ASSERT_EQ(joined.size(), n + HEADER);
    // Checks that the join reserves its final size up front rather than growing while it appends.
    EXPECT_EQ(joined.capacity(), joined.size()) << "allocated at its final size";
    // The RIFF size at offset 4 counts everything after its own field: 36 header bytes plus n. For
    // example, samples totalling 16 bytes give a 60-byte buffer, 52 at offset 4 and 16 at offset
    // 40.
    EXPECT_EQ(get_u32(joined, 4), n + 36);
    EXPECT_EQ(get_u32(joined, 40), n);
    const std::vector<std::uint8_t>& first = table.files[list.front()];
    for (std::size_t offset = 0; offset < HEADER; ++offset) {
        // Offsets 4 to 7 and 40 to 43 hold the recomputed sizes; every other header byte must come
        // from the first listed clip, even when that clip has no samples.
        if ((offset >= 4 && offset < 8) || offset >= 40) {
            continue;
        }
        EXPECT_EQ(joined[offset], first[offset]) << "header byte " << offset;
    }
    EXPECT_EQ(std::vector<std::uint8_t>(joined.begin() + HEADER, joined.end()), expected_samples);
}

INSTANTIATE_TEST_SUITE_P(Lists, JoinClipsListTest,
                         testing::Values(JoinCase{{0, 2}}, JoinCase{{2, 0}},
                                         JoinCase{{2, 0, 2}},     // a repeated clip twice
                                         JoinCase{{1, 0, 1, 2}},  // first clip without samples
                                         JoinCase{{0, 0, 0, 0, 0, 0, 0, 0}}),
                         [](const testing::TestParamInfo<JoinCase>& c) {
                             // Builds names such as clips_2_0_2 from the list, so each instance
                             // gets a distinct name made only of letters, digits and underscores.
                             std::string name = "clips";
                             for (speech::ClipIndex index : c.param.clips) {
                                 name += "_" + std::to_string(index);
                             }
                             return name;
                         });

}  // namespace

// The embedded table, as speak uses it.
namespace {

std::vector<std::uint8_t> embedded_samples(speech::ClipIndex index) {
    const auto samples = speech::VOICE_CLIPS[index].samples();
    return {samples.begin(), samples.end()};
}

TEST(JoinEmbeddedClipsTest, DigitSevenIsClipSevenFile) {
    const std::array<speech::ClipIndex, 1> list{7};
    // The one-argument join_clips reads the embedded VOICE_CLIPS table, so a single entry must
    // give back that clip's whole file.
    const auto file = speech::VOICE_CLIPS[7].file;
    EXPECT_EQ(speech::join_clips(list), std::vector<std::uint8_t>(file.begin(), file.end()));
}

TEST(JoinEmbeddedClipsTest, ResultHundredHoldsClipZeroTwice) {
    const std::array<speech::ClipIndex, 4> list{16, 1, 0, 0};
    const std::vector<std::uint8_t> joined = speech::join_clips(list);

    std::vector<std::uint8_t> expected;
    for (speech::ClipIndex index : list) {
        const std::vector<std::uint8_t> samples = embedded_samples(index);
        expected.insert(expected.end(), samples.begin(), samples.end());
    }
    ASSERT_EQ(joined.size(), expected.size() + HEADER);
    EXPECT_EQ(get_u32(joined, 40), expected.size());
    EXPECT_TRUE(std::equal(joined.begin() + HEADER, joined.end(), expected.begin()));
    // Only the first four header bytes are compared with clip 16's file, because the size fields
    // that follow are rewritten for the joined length.
    const auto equals_header = speech::VOICE_CLIPS[16].file.first(4);
    EXPECT_TRUE(std::equal(equals_header.begin(), equals_header.end(), joined.begin()));
}

}  // namespace
