// Every embedded clip against the shared format and the level rules that let clips be
// joined back to back: header fields, sizes, duration, margins, faded edges and peak.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "speech/clips.h"

namespace {

using speech::VOICE_CLIPS;
using speech::WAV_HEADER_SIZE;

constexpr std::uint32_t SAMPLE_RATE = 22050;
constexpr double SAMPLES_PER_MS = SAMPLE_RATE / 1000.0;
constexpr int LOUD = 300;  // at or above: speech; below: near-silence

std::uint32_t read_le(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) {
        value = (value << 8) | bytes[offset + i];
    }
    return value;
}

std::vector<int> samples_of(const speech::VoiceClip& clip) {
    const auto data = clip.samples();
    std::vector<int> out(data.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<std::int16_t>(read_le(data, 2 * i, 2));
    }
    return out;
}

double ms(std::size_t samples) {
    return static_cast<double>(samples) / SAMPLES_PER_MS;
}

struct LoudSpan {
    std::size_t first;
    std::size_t last;
};

LoudSpan loud_span(const std::vector<int>& s) {
    auto is_loud = [](int v) { return std::abs(v) >= LOUD; };
    const auto first = std::find_if(s.begin(), s.end(), is_loud);
    const auto last = std::find_if(s.rbegin(), s.rend(), is_loud);
    return {static_cast<std::size_t>(first - s.begin()),
            s.size() - 1 - static_cast<std::size_t>(last - s.rbegin())};
}

// The fade as read back from the samples of one margin, `edge` running from the clip's
// edge towards the speech: the longest F such that every sample within F of the edge stays
// under the straight line from 0 at the edge to `ceiling` at F. With `ceiling` the loudest
// near-silence of the outer 4 ms (the longest fade allowed), a fade of length L over a
// steady floor reads as about L, a hard cut or a shorter fade as less. A fade longer than
// 4 ms cannot be told from a quieter floor, so only the lower bound is checked.
std::size_t fade_length(const std::vector<int>& edge) {
    const std::size_t window =
        std::min(edge.size(), static_cast<std::size_t>(4.0 * SAMPLES_PER_MS));
    int ceiling = 0;
    for (std::size_t i = 0; i < window; ++i) {
        ceiling = std::max(ceiling, std::abs(edge[i]));
    }
    auto fits = [&](std::size_t f) {
        for (std::size_t i = 0; i < f; ++i) {
            if (static_cast<long>(std::abs(edge[i])) * static_cast<long>(f) >
                static_cast<long>(ceiling) * static_cast<long>(i)) {
                return false;
            }
        }
        return true;
    };
    std::size_t longest = 0;
    for (std::size_t f = 1; f <= window; ++f) {
        if (fits(f)) {
            longest = f;
        }
    }
    return longest;
}

std::size_t leading_zeros(const std::vector<int>& edge) {
    return static_cast<std::size_t>(
        std::find_if(edge.begin(), edge.end(), [](int v) { return v != 0; }) - edge.begin());
}

class VoiceClipTest : public testing::TestWithParam<std::size_t> {
  protected:
    const speech::VoiceClip& clip() const { return VOICE_CLIPS[GetParam()]; }
};

struct HeaderField {
    std::size_t offset;
    std::size_t size;
    std::uint32_t value;  // tags as their little-endian 32-bit value
    const char* what;
};

constexpr std::uint32_t tag(const char (&t)[5]) {
    return static_cast<std::uint32_t>(t[0]) | static_cast<std::uint32_t>(t[1]) << 8 |
           static_cast<std::uint32_t>(t[2]) << 16 | static_cast<std::uint32_t>(t[3]) << 24;
}

// The fields that are the same in every clip; the two sizes depend on the clip.
constexpr HeaderField FIXED_FIELDS[] = {
    {0, 4, tag("RIFF"), "RIFF tag"},     {8, 4, tag("WAVE"), "WAVE tag"},
    {12, 4, tag("fmt "), "fmt tag"},     {16, 4, 16, "format chunk size"},
    {20, 2, 1, "format (PCM)"},          {22, 2, 1, "channels"},
    {24, 4, SAMPLE_RATE, "sample rate"}, {28, 4, 44100, "bytes per second"},
    {32, 2, 2, "block align"},           {34, 2, 16, "bits per sample"},
    {36, 4, tag("data"), "data tag"},
};

TEST_P(VoiceClipTest, HeaderIsTheSharedFormat) {
    ASSERT_GT(clip().file.size(), WAV_HEADER_SIZE);
    for (const auto& field : FIXED_FIELDS) {
        EXPECT_EQ(read_le(clip().file, field.offset, field.size), field.value) << field.what;
    }
}

TEST_P(VoiceClipTest, SizesDescribeTheWholeFileAndNothingFollowsTheData) {
    const std::size_t data_length = clip().file.size() - WAV_HEADER_SIZE;
    EXPECT_EQ(clip().data_length(), data_length);
    EXPECT_EQ(clip().samples().size(), data_length);
    EXPECT_EQ(data_length % 2, 0u) << "a whole number of 16-bit samples";
    EXPECT_EQ(read_le(clip().file, 40, 4), data_length) << "data length field";
    EXPECT_EQ(read_le(clip().file, 4, 4), 36 + data_length) << "RIFF size field";
}

TEST_P(VoiceClipTest, LastsFrom160To460Ms) {
    const double length = ms(clip().data_length() / 2);
    EXPECT_GE(length, 160.0);
    EXPECT_LE(length, 460.0);
}

TEST_P(VoiceClipTest, IsCutCloseToTheSpeech) {
    const auto s = samples_of(clip());
    const auto [first, last] = loud_span(s);
    ASSERT_LT(first, s.size()) << "no sample reaches " << LOUD;
    const double lead = ms(first);
    const double tail = ms(s.size() - 1 - last);
    EXPECT_GE(lead, 3.5);
    EXPECT_LE(lead, 11.0);
    EXPECT_GE(tail, 3.0);
    EXPECT_LE(tail, 6.0);
}

TEST_P(VoiceClipTest, EdgesFadeToAFewSamplesOfExactZero) {
    const auto s = samples_of(clip());
    const auto [first, last] = loud_span(s);
    ASSERT_LT(first, s.size());
    const std::vector<int> lead(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(first));
    const std::vector<int> tail(s.rbegin(),
                                s.rbegin() + static_cast<std::ptrdiff_t>(s.size() - 1 - last));
    EXPECT_EQ(s.front(), 0);
    EXPECT_EQ(s.back(), 0);
    // "A few": at least two, at most 1 ms.
    for (const auto* edge : {&lead, &tail}) {
        const std::size_t zeros = leading_zeros(*edge);
        EXPECT_GE(zeros, 2u) << (edge == &lead ? "start" : "end");
        EXPECT_LE(ms(zeros), 1.0) << (edge == &lead ? "start" : "end");
        EXPECT_GE(ms(fade_length(*edge)), 2.0) << (edge == &lead ? "start" : "end");
    }
}

TEST_P(VoiceClipTest, IsNormalisedAndHoldsSpeech) {
    const auto s = samples_of(clip());
    int peak = 0;
    for (int v : s) {
        peak = std::max(peak, std::abs(v));
    }
    EXPECT_GE(peak, 21380);
    EXPECT_LE(peak, 24000);
    // Not a lone spike over silence: the speech carries real energy.
    const auto [first, last] = loud_span(s);
    ASSERT_LT(first, s.size());
    double energy = 0;
    for (std::size_t i = first; i <= last; ++i) {
        energy += static_cast<double>(s[i]) * s[i];
    }
    EXPECT_GE(energy / static_cast<double>(last - first + 1), 1500.0 * 1500.0);
}

// The table holds the committed files, in index order, byte for byte.
TEST_P(VoiceClipTest, IsTheCommittedAssetFile) {
    const std::string name =
        std::string("clip-") + (GetParam() < 10 ? "0" : "") + std::to_string(GetParam()) + ".wav";
    std::ifstream in(std::string(KVTN_ASSETS_DIR) + "/" + name, std::ios::binary);
    ASSERT_TRUE(in) << name;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    EXPECT_TRUE(std::ranges::equal(bytes, clip().file)) << name;
}

INSTANTIATE_TEST_SUITE_P(AllClips, VoiceClipTest,
                         testing::Range<std::size_t>(0, speech::CLIP_COUNT),
                         [](const testing::TestParamInfo<std::size_t>& clip_index) {
                             return "clip" + std::to_string(clip_index.param);
                         });

}  // namespace
