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
    speech::VoiceStart start() {
        return [this](Buffer buffer) { buffers.push_back(std::move(buffer)); };
    }
};

struct SpeakCase {
    std::string name;
    Utterance utterance;
};

void PrintTo(const SpeakCase& c, std::ostream* os) {
    *os << c.name;
}

class SpeakTest : public testing::TestWithParam<SpeakCase> {};

TEST_P(SpeakTest, VoiceOnStartsOneVoiceWithTheJoinedClips) {
    StartedVoices voices;
    speech::speak_with(true, GetParam().utterance, voices.start());
    ASSERT_EQ(voices.buffers.size(), 1u);
    EXPECT_EQ(voices.buffers[0], speech::join_clips(speech::clips_for(GetParam().utterance)));
}

TEST_P(SpeakTest, VoiceOffStartsNothing) {
    StartedVoices voices;
    speech::speak_with(false, GetParam().utterance, voices.start());
    EXPECT_TRUE(voices.buffers.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Utterances, SpeakTest,
    testing::Values(SpeakCase{"digit", calc::digit_utterance('7')},
                    SpeakCase{"digit_not_a_digit", calc::digit_utterance('?')},
                    SpeakCase{"point", calc::plain_utterance(UtteranceKind::Point)},
                    SpeakCase{"minus", calc::op_utterance(calc::Op::Sub)},
                    SpeakCase{"result", calc::result_utterance("-0.25")},
                    SpeakCase{"result_error_text",
                              calc::result_utterance(std::string(calc::ERROR_TEXT))},
                    SpeakCase{"clear", calc::plain_utterance(UtteranceKind::Clear)},
                    SpeakCase{"error", calc::plain_utterance(UtteranceKind::Error)}),
    speech_test::CaseName());

TEST(SpeakNoneTest, NoUtteranceStartsNothingEvenWithVoiceOn) {
    StartedVoices voices;
    speech::speak_with(true, std::nullopt, voices.start());
    EXPECT_TRUE(voices.buffers.empty());
}

TEST(SpeakSwitchTest, VoiceBackOnSpeaksTheNextUtterance) {
    StartedVoices voices;
    speech::speak_with(false, calc::digit_utterance('1'), voices.start());
    speech::speak_with(true, calc::digit_utterance('2'), voices.start());
    ASSERT_EQ(voices.buffers.size(), 1u);
    const auto clip_two = speech::VOICE_CLIPS[2].file;
    EXPECT_EQ(voices.buffers[0], Buffer(clip_two.begin(), clip_two.end()));
}

}  // namespace
