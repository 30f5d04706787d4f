// The clips of every utterance (read by character after "equals", never by place value), and
// their joining into one file: the first header with new sizes, then the samples in order.
#include "speech/clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "calc/calculator.h"
#include "case_name.h"
#include "wav_fixture.h"

namespace {

using calc::Op;
using calc::UtteranceKind;
using speech::ClipList;

// The name serves PrintTo and CaseName; utterance goes to clips_for, and clips is the exact list
// it must return.
struct ClipsCase {
    std::string name;
    calc::Utterance utterance;
    ClipList clips;
};

void PrintTo(const ClipsCase& c, std::ostream* os) {
    *os << c.name;
}

class ClipsForTest : public testing::TestWithParam<ClipsCase> {};

TEST_P(ClipsForTest, GivesTheClipsInSpeakingOrder) {
    EXPECT_EQ(speech::clips_for(GetParam().utterance), GetParam().clips);
}

// Builds one case per digit key, so each digit clip is checked under its own name.
std::vector<ClipsCase> digit_cases() {
    std::vector<ClipsCase> cases;
    for (char ch = '0'; ch <= '9'; ++ch) {
        cases.push_back({std::string("digit_") + ch,
                         calc::digit_utterance(ch),
                         {static_cast<std::size_t>(ch - '0')}});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Digits, ClipsForTest, testing::ValuesIn(digit_cases()),
                         speech_test::CaseName());

// Characters outside '0'..'9', including NUL and the two ASCII neighbours of the digits, must fall
// back to clip 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, ClipsForTest,
    testing::Values(ClipsCase{"digit_not_a_digit", calc::digit_utterance('x'), {0}},
                    ClipsCase{"digit_nul", calc::digit_utterance('\0'), {0}},
                    ClipsCase{"digit_slash_before_zero", calc::digit_utterance('/'), {0}},
                    ClipsCase{"digit_colon_after_nine", calc::digit_utterance(':'), {0}},
                    ClipsCase{"point", calc::plain_utterance(UtteranceKind::Point), {10}},
                    ClipsCase{"plus", calc::op_utterance(Op::Add), {12}},
                    ClipsCase{"minus_is_not_the_negative_sign", calc::op_utterance(Op::Sub), {13}},
                    ClipsCase{"times", calc::op_utterance(Op::Mul), {14}},
                    ClipsCase{"divide", calc::op_utterance(Op::Div), {15}},
                    ClipsCase{"clear", calc::plain_utterance(UtteranceKind::Clear), {17}},
                    ClipsCase{"error", calc::plain_utterance(UtteranceKind::Error), {18}}),
    speech_test::CaseName());

// Characters that cannot be said are skipped, so " 1e 2" followed by a tab keeps only 1 and 2,
// while a result that keeps nothing still says 0 after clip 16.
INSTANTIATE_TEST_SUITE_P(
    Results, ClipsForTest,
    testing::Values(
        ClipsCase{"negative_fraction", calc::result_utterance("-0.25"), {16, 11, 0, 10, 2, 5}},
        ClipsCase{"read_by_character_not_place", calc::result_utterance("100"), {16, 1, 0, 0}},
        ClipsCase{
            "all_digits", calc::result_utterance("9876543210"), {16, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        ClipsCase{"trailing_point", calc::result_utterance("5."), {16, 5, 10}},
        ClipsCase{"error_text", calc::result_utterance(std::string(calc::ERROR_TEXT)), {16, 18}},
        ClipsCase{"error_text_with_space_is_not_error",
                  calc::result_utterance(std::string(calc::ERROR_TEXT) + " "),
                  {16, 0}},
        ClipsCase{"empty", calc::result_utterance(""), {16, 0}},
        ClipsCase{"letters_only", calc::result_utterance("abc"), {16, 0}},
        ClipsCase{"letters_and_space_skipped", calc::result_utterance(" 1e 2\t"), {16, 1, 2}},
        ClipsCase{"operator_minus_sign_skipped", calc::result_utterance("\u22125"), {16, 5}},
        ClipsCase{"operator_minus_sign_alone", calc::result_utterance("\u2212"), {16, 0}},
        ClipsCase{"hyphen_alone", calc::result_utterance("-"), {16, 11}},
        ClipsCase{"plus_sign_skipped", calc::result_utterance("+7"), {16, 7}}),
    speech_test::CaseName());

}  // namespace

namespace {

using speech_test::get_u32;
using speech_test::make_wav;
using speech_test::sample_bytes;
using speech_test::WavFields;

// This is a canonical WAV header: the RIFF size field sits at byte 4, the data size at byte 40,
// and the samples start at byte 44.
constexpr std::size_t HEADER = 44;

// Three clips whose headers differ outside the size fields and whose samples differ, so a
// joined buffer shows which header and which samples went where. Clip 1 has no samples.
struct SmallTable {
    std::array<std::vector<std::uint8_t>, 3> files{
        make_wav(WavFields{1, 1, 22050, 16, 44100, 2}, sample_bytes(10, 1)),
        make_wav(WavFields{1, 2, 8000, 8, 16000, 2}, {}),
        make_wav(WavFields{3, 1, 48000, 32, 192000, 4}, sample_bytes(6, 100)),
    };
    // clips is declared after files, so the files are built before the clips made from them.
    std::array<speech::VoiceClip, 3> clips{speech::VoiceClip{files[0]}, speech::VoiceClip{files[1]},
                                           speech::VoiceClip{files[2]}};
};

// This assumes the 44-byte header layout; the samples are everything after it.
std::vector<std::uint8_t> samples_of(const std::vector<std::uint8_t>& file) {
    return {file.begin() + HEADER, file.end()};
}

// No header is written for an empty list, so the result has no bytes at all.
TEST(JoinClipsTest, EmptyListGivesEmptyBuffer) {
    SmallTable table;
    EXPECT_TRUE(speech::join_clips({}, table.clips).empty());
}

// With one clip, the rewritten sizes equal the originals, so the output must be the clip's file
// unchanged, even for clip 1 with no samples.
TEST(JoinClipsTest, SingleClipIsItsFileByteForByte) {
    SmallTable table;
    for (std::size_t index = 0; index < table.files.size(); ++index) {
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

    // The expected samples are the bytes after each listed clip's header, joined in list order
    // with repeats included.
    std::vector<std::uint8_t> expected_samples;
    for (speech::ClipIndex index : list) {
        const std::vector<std::uint8_t> samples = samples_of(table.files[index]);
        expected_samples.insert(expected_samples.end(), samples.begin(), samples.end());
    }
    const std::size_t n = expected_samples.size();

    ASSERT_EQ(joined.size(), n + HEADER);
    // Equal capacity shows the buffer was sized once from the summed lengths rather than grown.
    EXPECT_EQ(joined.capacity(), joined.size()) << "allocated at its final size";
    // The RIFF size counts everything after its own 8 bytes: (n + 44) - 8 = n + 36.
    EXPECT_EQ(get_u32(joined, 4), n + 36);
    EXPECT_EQ(get_u32(joined, 40), n);
    // The header comes from list.front() even when that clip adds no samples, as in {1, 0, 1, 2}.
    const std::vector<std::uint8_t>& first = table.files[list.front()];
    for (std::size_t offset = 0; offset < HEADER; ++offset) {
        // Bytes 4..7 and 40..43 hold the rewritten sizes; every other header byte must come from
        // the first listed clip.
        if ((offset >= 4 && offset < 8) || offset >= 40) {
            continue;
        }
        EXPECT_EQ(joined[offset], first[offset]) << "header byte " << offset;
    }
    EXPECT_EQ(std::vector<std::uint8_t>(joined.begin() + HEADER, joined.end()), expected_samples);
}

// The cases cover both orders, a repeat, a first clip without samples and eight copies of one
// clip; e.g. {2, 0, 2} expects the samples of clip 2, then clip 0, then clip 2 again.
INSTANTIATE_TEST_SUITE_P(Lists, JoinClipsListTest,
                         testing::Values(JoinCase{{0, 2}}, JoinCase{{2, 0}},
                                         JoinCase{{2, 0, 2}},     // a repeated clip twice
                                         JoinCase{{1, 0, 1, 2}},  // first clip without samples
                                         JoinCase{{0, 0, 0, 0, 0, 0, 0, 0}}),
                         [](const testing::TestParamInfo<JoinCase>& c) {
                             // Each case is named by its indices, e.g. {2, 0, 2} becomes
                             // clips_2_0_2.
                             std::string name = "clips";
                             for (speech::ClipIndex index : c.param.clips) {
                                 name += "_" + std::to_string(index);
                             }
                             return name;
                         });

}  // namespace

// The embedded table, as speak uses it.
namespace {

// Copies a clip's samples from the embedded table into a vector so they can be appended.
std::vector<std::uint8_t> embedded_samples(speech::ClipIndex index) {
    const auto samples = speech::VOICE_CLIPS[index].samples();
    return {samples.begin(), samples.end()};
}

// A one-clip list from the embedded table must give back that clip's stored file exactly.
TEST(JoinEmbeddedClipsTest, DigitSevenIsClipSevenFile) {
    const std::array<speech::ClipIndex, 1> list{7};
    const auto file = speech::VOICE_CLIPS[7].file;
    EXPECT_EQ(speech::join_clips(list), std::vector<std::uint8_t>(file.begin(), file.end()));
}

// The list 16, 1, 0, 0 is what clips_for gives for the result "100", so clip 0's samples must
// appear twice, back to back.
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
    // Only the first four bytes are checked against clip 16, the first one listed, because the
    // joined size fields differ from its own.
    const auto equals_header = speech::VOICE_CLIPS[16].file.first(4);
    EXPECT_TRUE(std::equal(equals_header.begin(), equals_header.end(), joined.begin()));
}

}  // namespace
