/*
 * Checks press, which applies one calculator key to a CalculatorApp and hands the result to a
 * Speaker callback. RecordingSpeaker stands in for the callback and keeps every hand-over with the
 * voice flag it came with, so tests compare the full list. Key strings are turned into keys by
 * calc::test::keys. The tests then check what was handed over, the two switches, and the
 * calculator's display and expression.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../calc/key_sequence.h"
#include "window/calculator_app.h"

namespace window {
namespace {

using calc::CalcKey;
using calc::CalcKeyKind;
using calc::Op;
using calc::plain_key;
using calc::Utterance;
using calc::UtteranceKind;

// One hand-over to the speaker: the voice switch as press passed it, and the utterance.
struct Spoken {
    bool voice_enabled = false;
    std::optional<Utterance> utterance;

    // The defaulted comparison lets whole lists of hand-overs be compared with EXPECT_EQ.
    bool operator==(const Spoken&) const = default;
};

// GoogleTest finds this by argument-dependent lookup to print a failing Spoken; kinds and ops
// print as their integer values.
void PrintTo(const Spoken& s, std::ostream* os) {
    *os << (s.voice_enabled ? "voice on: " : "voice off: ");
    if (!s.utterance) {
        *os << "nothing";
        return;
    }
    const Utterance& u = *s.utterance;
    *os << "kind " << static_cast<int>(u.kind) << " digit '" << u.digit << "' op "
        << static_cast<int>(u.op) << " text \"" << u.text << '"';
}

// Stands in for speech output: keeps everything press hands over, in order.
struct RecordingSpeaker {
    std::vector<Spoken> spoken;
    Speaker speaker() {
        // The lambda captures this, so the RecordingSpeaker must outlive every Speaker it returns.
        return [this](bool voice_enabled, std::optional<Utterance> utterance) {
            spoken.push_back({voice_enabled, std::move(utterance)});
        };
    }
};

void press_all(CalculatorApp& app, const std::vector<CalcKey>& keys, const Speaker& speak) {
    for (CalcKey key : keys) {
        press(app, key, speak);
    }
}

Spoken on(Utterance u) {
    return {true, std::move(u)};
}
// A hand-over with the voice on but no utterance, as press gives for '=' with nothing pending.
const Spoken ON_SILENT = {true, std::nullopt};

struct PressCase {
    const char* keys;
    std::vector<Spoken> spoken;
};

TEST(Press, HandsEveryKeysUtteranceToTheSpeakerWithTheVoiceOn) {
    // Each case starts from a fresh app with its voice on; "9CE" is read as 9 then one CE key,
    // heard as the digit 0, and "1/0=" is heard as an error, not a result.
    const PressCase cases[] = {
        {"7", {on(calc::digit_utterance('7'))}},
        {"1.5",
         {on(calc::digit_utterance('1')), on(calc::plain_utterance(UtteranceKind::Point)),
          on(calc::digit_utterance('5'))}},
        {"2+3=",
         {on(calc::digit_utterance('2')), on(calc::op_utterance(Op::Add)),
          on(calc::digit_utterance('3')), on(calc::result_utterance("5"))}},
        {"1-4=",
         {on(calc::digit_utterance('1')), on(calc::op_utterance(Op::Sub)),
          on(calc::digit_utterance('4')), on(calc::result_utterance("-3"))}},
        {"6x/",
         {on(calc::digit_utterance('6')), on(calc::op_utterance(Op::Mul)),
          on(calc::op_utterance(Op::Div))}},
        // "=" with nothing pending is still handed over, as silence.
        {"=", {ON_SILENT}},
        {"1/0=",
         {on(calc::digit_utterance('1')), on(calc::op_utterance(Op::Div)),
          on(calc::digit_utterance('0')), on(calc::plain_utterance(UtteranceKind::Error))}},
        {"9CE", {on(calc::digit_utterance('9')), on(calc::digit_utterance('0'))}},
        {"9C", {on(calc::digit_utterance('9')), on(calc::plain_utterance(UtteranceKind::Clear))}},
        // Backspace is never spoken: only the two digits reach the speaker.
        {"12B", {on(calc::digit_utterance('1')), on(calc::digit_utterance('2'))}},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.keys);
        CalculatorApp app;
        RecordingSpeaker speaker;
        press_all(app, calc::test::keys(c.keys), speaker.speaker());
        EXPECT_EQ(speaker.spoken, c.spoken);
    }
}

TEST(Press, SwitchKeysSayNothingAndTheSpeakerHearsTheNewVoiceSwitch) {
    CalculatorApp app;
    RecordingSpeaker speaker;
    // Toggle presses add no entry at all; the digit after the first toggle is still handed over,
    // with the flag false telling the speaker the voice is off.
    press(app, plain_key(CalcKeyKind::ToggleVoice), speaker.speaker());
    press(app, calc::digit_key('4'), speaker.speaker());
    press(app, plain_key(CalcKeyKind::ToggleArrowClear), speaker.speaker());
    press(app, plain_key(CalcKeyKind::ToggleVoice), speaker.speaker());
    press(app, calc::digit_key('2'), speaker.speaker());
    const std::vector<Spoken> expected = {
        {false, calc::digit_utterance('4')},
        {true, calc::digit_utterance('2')},
    };
    EXPECT_EQ(speaker.spoken, expected);
}

// Both switches start on, since one toggle each turns them off; after two toggles each, the
// calculator still shows 3 midway through 12+3.
TEST(Press, SwitchesFlipAndLeaveTheCalculatorAlone) {
    CalculatorApp app;
    RecordingSpeaker speaker;
    press_all(app, calc::test::keys("12+3"), speaker.speaker());
    press(app, plain_key(CalcKeyKind::ToggleArrowClear), speaker.speaker());
    EXPECT_FALSE(app.arrow_clear);
    press(app, plain_key(CalcKeyKind::ToggleVoice), speaker.speaker());
    EXPECT_FALSE(app.voice_enabled);
    press(app, plain_key(CalcKeyKind::ToggleVoice), speaker.speaker());
    press(app, plain_key(CalcKeyKind::ToggleArrowClear), speaker.speaker());
    EXPECT_TRUE(app.voice_enabled);
    EXPECT_TRUE(app.arrow_clear);
    EXPECT_EQ(app.calculator.display, "3");
    EXPECT_EQ(app.calculator.expression, "12+3");
    EXPECT_TRUE(app.calculator.editing);
}

TEST(Press, ClearKeepsBothSwitches) {
    CalculatorApp app;
    app.voice_enabled = false;
    app.arrow_clear = false;
    RecordingSpeaker speaker;
    // C after the division-by-zero error resets the display to 0 but leaves both switches as set.
    press_all(app, calc::test::keys("1/0=C"), speaker.speaker());
    EXPECT_EQ(app.calculator.display, "0");
    EXPECT_FALSE(app.voice_enabled);
    EXPECT_FALSE(app.arrow_clear);
}

TEST(Press, AppliesEveryCalculatorKeyInOrder) {
    CalculatorApp app;
    RecordingSpeaker speaker;
    // The two backspaces take back 4 and 3, and + then replaces the times operator, as the
    // expression 12+5= shows.
    press_all(app, calc::test::keys("12x34BB+5="), speaker.speaker());
    EXPECT_EQ(app.calculator.display, "5");
    EXPECT_EQ(app.calculator.expression, "12+5=");
}

}  // namespace
}  // namespace window
