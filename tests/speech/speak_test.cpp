/*
 * Tests speak_with. With voice on, an utterance becomes exactly one WAV buffer, handed to the
 * start callback and holding its clips' samples in order. With voice off, or with no utterance,
 * the callback is never called.
 */
#include "speech/playback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calculator.h"
#include "case_name.h"
#include "speech/clips.h"

namespace {

using calc::Utterance;
using calc::UtteranceKind;
using Buffer = std::vector<std::uint8_t>;

// Stands in for the voice thread: keeps every buffer handed over for playback.
struct StartedVoices {
    std::vector<Buffer> buffers;
    // The lambda holds this, so each StartedVoices must outlive the callbacks taken from it.
    speech::VoiceStart start() {
        return [this](Buffer buffer) { buffers.push_back(std::move(buffer)); };
    }
};

struct SpeakCase {
    std::string name;
    Utterance utterance;
    std::vector<speech::ClipIndex> clips;  // what is heard, in the clip table's numbering
};

// The samples of the listed clips back to back, straight from the table.
Buffer samples_of(const std::vector<speech::ClipIndex>& clips) {
    Buffer samples;
    for (speech::ClipIndex index : clips) {
        // at() throws on an index outside the table, failing the test rather than reading past it.
        const auto clip = speech::VOICE_CLIPS.at(index).samples();
        samples.insert(samples.end(), clip.begin(), clip.end());
    }
    return samples;
}

void PrintTo(const SpeakCase& c, std::ostream* os) {
    *os << c.name;
}

class SpeakTest : public testing::TestWithParam<SpeakCase> {};

TEST_P(SpeakTest, VoiceOnStartsOneVoiceWithTheUtterancesClips) {
    StartedVoices voices;
    speech::speak_with(true, GetParam().utterance, voices.start());
    ASSERT_EQ(voices.buffers.size(), 1u);
    const Buffer& buffer = voices.buffers[0];
    // Guards the slicing below, since a buffer shorter than the header would put the iterators out
    // of range.
    ASSERT_GE(buffer.size(), speech::WAV_HEADER_SIZE);
    const Buffer riff = {'R', 'I', 'F', 'F'};
    EXPECT_EQ(Buffer(buffer.begin(), buffer.begin() + 4), riff);
    EXPECT_EQ(Buffer(buffer.begin() + speech::WAV_HEADER_SIZE, buffer.end()),
              samples_of(GetParam().clips));
}

TEST_P(SpeakTest, VoiceOffStartsNothing) {
    StartedVoices voices;
    speech::speak_with(false, GetParam().utterance, voices.start());
    EXPECT_TRUE(voices.buffers.empty());
}

// For example, "-0.25" becomes equals, negative, 0, point, 2, 5, which is clips 16, 11, 0, 10, 2,
// 5; a non-digit character gives clip 0.
INSTANTIATE_TEST_SUITE_P(
    Utterances, SpeakTest,
    // 0-9 digits, 10 point, 11 negative, 13 minus, 16 equals, 17 clear, 18 error.
    testing::Values(SpeakCase{"digit", calc::digit_utterance('7'), {7}},
                    SpeakCase{"digit_not_a_digit", calc::digit_utterance('?'), {0}},
                    SpeakCase{"point", calc::plain_utterance(UtteranceKind::Point), {10}},
                    SpeakCase{"minus", calc::op_utterance(calc::Op::Sub), {13}},
                    SpeakCase{"result", calc::result_utterance("-0.25"), {16, 11, 0, 10, 2, 5}},
                    SpeakCase{"result_error_text",
                              calc::result_utterance(std::string(calc::ERROR_TEXT)),
                              {16, 18}},
                    SpeakCase{"clear", calc::plain_utterance(UtteranceKind::Clear), {17}},
                    SpeakCase{"error", calc::plain_utterance(UtteranceKind::Error), {18}}),
    speech_test::CaseName());

TEST(SpeakNoneTest, NoUtteranceStartsNothingEvenWithVoiceOn) {
    StartedVoices voices;
    speech::speak_with(true, std::nullopt, voices.start());
    EXPECT_TRUE(voices.buffers.empty());
}

TEST(SpeakSwitchTest, VoiceBackOnSpeaksTheNextUtterance) {
    StartedVoices voices;
    // A silenced utterance must not be held back or merged into the next one: only digit 2 is
    // heard, as clip 2's whole file.
    speech::speak_with(false, calc::digit_utterance('1'), voices.start());
    speech::speak_with(true, calc::digit_utterance('2'), voices.start());
    ASSERT_EQ(voices.buffers.size(), 1u);
    const auto clip_two = speech::VOICE_CLIPS[2].file;
    EXPECT_EQ(voices.buffers[0], Buffer(clip_two.begin(), clip_two.end()));
}

}  // namespace
