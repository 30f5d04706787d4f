// The application state and what changes it: press with a recording speaker, the keyboard
// tables read against the labels on the keys, and the logic hook over a real context.
#include "window/calculator_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../calc/key_sequence.h"
#include "window/key_grid.h"

namespace window {
namespace {

// --- press

using calc::CalcKey;
using calc::CalcKeyKind;
using calc::Op;
using calc::plain_key;
using calc::Utterance;
using calc::UtteranceKind;

// One hand-over to the speaker: the voice switch as press passed it, and the utterance.
struct Spoken {
    // The switch value that press passed to the speaker with this utterance, not the app's value
    // when the test checks it.
    bool voice_enabled = false;
    std::optional<Utterance> utterance;

    // Compares both fields, so EXPECT_EQ on a vector of Spoken checks every hand-over and its
    // order.
    bool operator==(const Spoken&) const = default;
};

// Lets gtest print a Spoken in failure messages; kind and op print as their integer values.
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
    // The callback captures this, so the RecordingSpeaker must outlive every press that uses it;
    // each test keeps it on the stack for that reason.
    Speaker speaker() {
        return [this](bool voice_enabled, std::optional<Utterance> utterance) {
            spoken.push_back({voice_enabled, std::move(utterance)});
        };
    }
};

// Presses run one at a time on the same app, so each key sees the state left by the one before.
void press_all(CalculatorApp& app, const std::vector<CalcKey>& keys, const Speaker& speak) {
    for (CalcKey key : keys) {
        press(app, key, speak);
    }
}

Spoken on(Utterance u) {
    return {true, std::move(u)};
}
// Voice on with no utterance: what press hands over for a key that has nothing to say.
const Spoken ON_SILENT = {true, std::nullopt};

struct PressCase {
    const char* keys;
    std::vector<Spoken> spoken;
};

TEST(Press, HandsEveryKeysUtteranceToTheSpeakerWithTheVoiceOn) {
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
    // Each case starts from a fresh app and speaker, so no state carries from one key string to
    // the next. In "9CE" the CE hands over the digit '0', and in "1/0=" the = hands over Error
    // rather than a result.
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.keys);
        CalculatorApp app;
        RecordingSpeaker speaker;
        press_all(app, calc::test::keys(c.keys), speaker.speaker());
        EXPECT_EQ(speaker.spoken, c.spoken);
    }
}

// The app starts with voice on, so the first toggle turns it off and '4' is handed over with
// false. Neither switch key adds an entry; the second toggle turns voice back on for '2'.
TEST(Press, SwitchKeysSayNothingAndTheSpeakerHearsTheNewVoiceSwitch) {
    CalculatorApp app;
    RecordingSpeaker speaker;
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

// Both switches start on, as the first flips show. After "12+3" the display, expression and
// editing flag must be just as the keys left them, however the switches are flipped in between.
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

// C resets the calculator from the error state to "0" but does not restore the switches to their
// starting values.
TEST(Press, ClearKeepsBothSwitches) {
    CalculatorApp app;
    app.voice_enabled = false;
    app.arrow_clear = false;
    RecordingSpeaker speaker;
    press_all(app, calc::test::keys("1/0=C"), speaker.speaker());
    EXPECT_EQ(app.calculator.display, "0");
    EXPECT_FALSE(app.voice_enabled);
    EXPECT_FALSE(app.arrow_clear);
}

// Keys are applied in the order given, backspaces included; the result is judged only by the final
// display and expression.
TEST(Press, AppliesEveryCalculatorKeyInOrder) {
    CalculatorApp app;
    RecordingSpeaker speaker;
    press_all(app, calc::test::keys("12x34BB+5="), speaker.speaker());
    EXPECT_EQ(app.calculator.display, "5");
    EXPECT_EQ(app.calculator.expression, "12+5=");
}

// --- the keyboard

using calc::CalcKey;
using calc::CalcKeyKind;
using platform::InputEvent;
using platform::Key;
using platform::KeyEvent;
using platform::Modifiers;
using platform::TextEvent;

// A key on the window, found by the label the user reads on it: a grid cell, or the half of
// the switch cell that shows that label while its switch is on.
std::optional<CalcKey> key_labelled(std::string_view label) {
    // Grid cells are searched first; a cell with an empty label is skipped, so an empty label
    // never matches a blank cell.
    for (const auto& row : KEY_GRID) {
        for (const KeyCell& cell : row) {
            if (!cell.label.empty() && cell.label == label) {
                return cell.key;
            }
        }
    }
    // Only label_on is searched, so a switch half is found by the label shown while its switch is
    // on.
    for (const SwitchHalf& half : SWITCH_HALVES) {
        if (half.label_on == label) {
            return half.key;
        }
    }
    return std::nullopt;
}

// Each character that stands for a key, with the label of the key the user means by it.
struct CharMeaning {
    char32_t ch;
    std::string_view label;
};

// Several characters may share one label: '*', 'X' and 'x' all mean ×, and 'V' and 'v' both mean
// the voice switch. The labels are UTF-8 escapes, with the glyph in the trailing comment.
const CharMeaning CHAR_MEANINGS[] = {
    {U'0', "0"},
    {U'1', "1"},
    {U'2', "2"},
    {U'3', "3"},
    {U'4', "4"},
    {U'5', "5"},
    {U'6', "6"},
    {U'7', "7"},
    {U'8', "8"},
    {U'9', "9"},
    {U'.', "."},
    {U'+', "\uff0b"},  // ＋
    {U'-', "\u2212"},  // −
    {U'*', "\u00d7"},  // ×
    {U'X', "\u00d7"},
    {U'x', "\u00d7"},
    {U'/', "\u00f7"},  // ÷
    {U'=', "="},
    {U'C', "C"},
    {U'E', "CE"},
    {U'\b', "\u9000\u683c"},  // 退格
    {U'V', "\u8bed\u97f3"},   // 语音, the voice switch
    {U'v', "\u8bed\u97f3"},
};

TEST(CharToKey, EachCharacterPressesTheKeyItStandsFor) {
    for (const CharMeaning& meaning : CHAR_MEANINGS) {
        SCOPED_TRACE(testing::Message()
                     << "U+" << std::hex << static_cast<std::uint32_t>(meaning.ch)
                     << " for the key labelled " << meaning.label);
        const std::optional<CalcKey> meant = key_labelled(meaning.label);
        ASSERT_TRUE(meant.has_value());
        // Ties char_to_key to the labels on the window rather than to key values written here, so
        // a grid label changed without changing char_to_key fails here.
        EXPECT_EQ(char_to_key(meaning.ch), meant);
    }
}

struct LookAlike {
    const char* name;
    char32_t ch;
};

// Characters a user might take for a key's; none of them presses one.
const LookAlike LOOK_ALIKES[] = {
    {"small c", U'c'},
    {"small e", U'e'},
    {"comma", U','},
    {"space", U' '},
    {"minus sign, as on the \u2212 key", U'\u2212'},
    {"times sign, as on the \u00d7 key", U'\u00d7'},
    {"division sign, as on the \u00f7 key", U'\u00f7'},
    {"full-width plus, as on the \uff0b key", U'\uff0b'},
    {"full-width seven", U'\uff17'},
    {"letter a", U'a'},
    {"nul", U'\0'},
    {"delete character", U'\x7f'},
    {"line feed", U'\n'},
};

TEST(CharToKey, EveryOtherCharacterPressesNothing) {
    for (const LookAlike& c : LOOK_ALIKES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(char_to_key(c.ch), std::nullopt);
    }
    // Tries every code point from 0 to 0x10FFFF, surrogates included; any character not in
    // CHAR_MEANINGS that yields a key is reported.
    for (char32_t ch = 0; ch <= 0x10FFFF; ++ch) {
        const bool meant = std::any_of(std::begin(CHAR_MEANINGS), std::end(CHAR_MEANINGS),
                                       [ch](const CharMeaning& m) { return m.ch == ch; });
        if (!meant && char_to_key(ch)) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(ch) << " presses a key";
        }
    }
}

TEST(CharToKey, NoCharacterFlipsTheArrowSwitch) {
    // Checks only the first 65536 code points, and ASSERT stops at the first character that flips
    // the arrow switch.
    for (char32_t ch = 0; ch < 0x10000; ++ch) {
        const auto key = char_to_key(ch);
        ASSERT_FALSE(key && key->kind == CalcKeyKind::ToggleArrowClear)
            << "U+" << static_cast<std::uint32_t>(ch);
    }
}

// Named so that each case below reads as the modifiers held.
constexpr Modifiers NONE{};
constexpr Modifiers SHIFT{false, false, true};
constexpr Modifiers CTRL{false, true, false};
constexpr Modifiers ALT{true, false, false};

// A first press with the given modifiers; repeat is a press while the key is held down, and
// release is a key-up.
InputEvent struck(Key key, Modifiers mods = NONE) {
    return KeyEvent{key, true, false, mods};
}
InputEvent repeat(Key key) {
    return KeyEvent{key, true, true, NONE};
}
InputEvent release(Key key) {
    return KeyEvent{key, false, false, NONE};
}
InputEvent text(std::string typed) {
    return TextEvent{std::move(typed)};
}

struct CollectCase {
    const char* name;
    std::vector<InputEvent> events;
    bool arrow_clear;
    std::u32string chars;
};

// Key events and text both add characters: Enter adds '=', Escape 'C', Backspace '\b', Delete 'E',
// and arrows 'C' only while arrow_clear is on. A digit key adds nothing itself; only its text
// event does. Escape, Enter and the arrows act once per press, but Backspace and Delete act on
// each repeat too; Ctrl or Alt blocks every key, while Shift does not.
const CollectCase COLLECT_CASES[] = {
    {"no events", {}, true, U""},
    {"text then enter in order", {text("12"), text("+"), struck(Key::Enter)}, true, U"12+="},
    {"text kept as typed for char to key", {text("c,\u2212 ")}, true, U"c,\u2212 "},
    {"digit key adds only its text",
     {struck(Key::Num7), text("7"), release(Key::Num7)},
     true,
     U"7"},
    {"repeated text counts again", {text("7"), repeat(Key::Num7), text("7")}, true, U"77"},
    {"escape once not on repeat", {struck(Key::Escape), repeat(Key::Escape)}, true, U"C"},
    {"enter once not on repeat", {struck(Key::Enter), repeat(Key::Enter)}, true, U"="},
    {"backspace on every repeat",
     {struck(Key::Backspace), repeat(Key::Backspace), repeat(Key::Backspace)},
     true,
     U"\b\b\b"},
    {"delete on every repeat", {struck(Key::Delete), repeat(Key::Delete)}, true, U"EE"},
    {"arrows clear while switch on",
     {struck(Key::ArrowDown), struck(Key::ArrowLeft), struck(Key::ArrowRight),
      struck(Key::ArrowUp)},
     true,
     U"CCCC"},
    {"arrow repeat does nothing", {struck(Key::ArrowLeft), repeat(Key::ArrowLeft)}, true, U"C"},
    {"arrows do nothing while switch off",
     {struck(Key::ArrowDown), struck(Key::ArrowUp), struck(Key::Escape)},
     false,
     U"C"},
    {"ctrl blocks every key",
     {struck(Key::Escape, CTRL), struck(Key::Enter, CTRL), struck(Key::Backspace, CTRL),
      struck(Key::Delete, CTRL), struck(Key::ArrowLeft, CTRL)},
     true,
     U""},
    {"alt blocks every key",
     {struck(Key::Escape, ALT), struck(Key::Enter, ALT), struck(Key::Backspace, ALT),
      struck(Key::Delete, ALT), struck(Key::ArrowLeft, ALT)},
     true,
     U""},
    {"shift does not block", {struck(Key::Enter, SHIFT), struck(Key::Escape, SHIFT)}, true, U"=C"},
    {"releases never act",
     {release(Key::Escape), release(Key::Enter), release(Key::Backspace), release(Key::Delete),
      release(Key::ArrowUp)},
     true,
     U""},
    {"keys outside the table",
     {struck(Key::Tab), struck(Key::Space), struck(Key::Insert), struck(Key::C), struck(Key::E),
      struck(Key::Equals), struck(Key::Period)},
     true,
     U""},
    {"space bar types a space only", {struck(Key::Space), text(" ")}, true, U" "},
    {"other events pass", {platform::OtherEvent{}, text("5"), platform::OtherEvent{}}, true, U"5"},
};

TEST(CollectInputChars, ListsTheFramesCharactersInOrder) {
    for (const CollectCase& c : COLLECT_CASES) {
        SCOPED_TRACE(c.name);
        // The returned characters are copied into a u32string so they compare, in order, with the
        // expected string.
        const auto chars = collect_input_chars(c.events, c.arrow_clear);
        EXPECT_EQ(std::u32string(chars.begin(), chars.end()), c.chars);
    }
}

// --- the logic hook

using platform::InputEvent;
using platform::Key;
using platform::KeyEvent;
using platform::TextEvent;

// The voice is off so that the keys compute without playing anything.
CalculatorApp quiet_app() {
    // quiet_app starts with voice off, so a key that toggles it turns it on.
    CalculatorApp app;
    app.voice_enabled = false;
    return app;
}

// The two trailing arguments are left empty; frame_logic then handles this frame's events against
// the app.
void run_frame(CalculatorApp& app, platform::Context& context, std::vector<InputEvent> events) {
    context.begin_frame_input(std::move(events), {}, {});
    frame_logic(app, context);
}

TEST(FrameLogic, PressesTheFramesKeysInOrder) {
    CalculatorApp app = quiet_app();
    platform::Context context(nullptr);
    run_frame(
        app, context,
        {TextEvent{"12"}, TextEvent{"+"}, TextEvent{"3"}, KeyEvent{Key::Enter, true, false, {}}});
    // "12", "+", "3" and Enter give 15; the next frame continues from that state, and 4,
    // backspace, 7 leave the display at "7".
    EXPECT_EQ(app.calculator.display, "15");

    run_frame(app, context,
              {TextEvent{"4"}, KeyEvent{Key::Backspace, true, false, {}}, TextEvent{"7"}});
    EXPECT_EQ(app.calculator.display, "7");
}

struct ArrowCase {
    const char* name;
    bool arrow_clear;
    std::string display_after;
};

// With the switch on, ArrowUp clears "58" to "0"; with it off, the arrow is ignored and "58"
// stays.
const ArrowCase ARROW_CASES[] = {
    {"switch on clears", true, "0"},
    {"switch off keeps", false, "58"},
};

TEST(FrameLogic, ArrowsFollowTheSwitch) {
    for (const ArrowCase& c : ARROW_CASES) {
        SCOPED_TRACE(c.name);
        CalculatorApp app = quiet_app();
        app.arrow_clear = c.arrow_clear;
        platform::Context context(nullptr);
        run_frame(app, context, {TextEvent{"58"}, KeyEvent{Key::ArrowUp, true, false, {}}});
        EXPECT_EQ(app.calculator.display, c.display_after);
        // Arrows act on the calculator only; the switch keeps its starting value in both cases.
        EXPECT_EQ(app.arrow_clear, c.arrow_clear);  // no key flips it
    }
}

TEST(FrameLogic, VoiceKeyFlipsTheVoiceSwitch) {
    CalculatorApp app = quiet_app();
    platform::Context context(nullptr);
    // quiet_app starts with voice off, so 'v' turns it on, and 'V' is the same key and turns it
    // off again.
    run_frame(app, context, {TextEvent{"v"}});
    EXPECT_TRUE(app.voice_enabled);
    run_frame(app, context, {TextEvent{"V"}});
    EXPECT_FALSE(app.voice_enabled);
}

const credit::CreditInfo NOTICE = {"\u65b0\u7684\u516c\u544a", "news.example",
                                   "https://news.example/"};

TEST(ReceiveCredit, TakesTheNoticeOnceAndKeepsItAfterTheSenderIsGone) {
    CalculatorApp app = quiet_app();
    const credit::CreditInfo built_in = {"built-in", "host", "https://host/"};
    app.credit_info = built_in;
    auto [tx, rx] = platform::make_channel<credit::CreditInfo>();
    app.credit_rx = std::move(rx);

    // Nothing has been sent yet, so receive_credit returns false and the built-in notice stays.
    EXPECT_FALSE(receive_credit(app));  // nothing yet
    EXPECT_EQ(app.credit_info, built_in);

    // send returns nullopt when it succeeds.
    EXPECT_EQ(tx.send(NOTICE), std::nullopt);
    { auto gone = std::move(tx); }
    // The notice sent before the sender was dropped is still delivered once. After that,
    // receive_credit returns false and the notice is kept.
    EXPECT_TRUE(receive_credit(app));
    EXPECT_EQ(app.credit_info, NOTICE);
    EXPECT_FALSE(receive_credit(app));  // disconnected now
    EXPECT_EQ(app.credit_info, NOTICE);
}

// Its characters are baked when the notice line draws them (frame_ui_test).
TEST(FrameLogic, FrameWithoutEventsStillTakesAWaitingNotice) {
    CalculatorApp app = quiet_app();
    auto [tx, rx] = platform::make_channel<credit::CreditInfo>();
    app.credit_rx = std::move(rx);
    EXPECT_EQ(tx.send(NOTICE), std::nullopt);

    platform::Context context(nullptr);
    // The frame has no events, yet frame_logic still takes the waiting notice, and the calculator
    // stays at "0".
    run_frame(app, context, {});
    EXPECT_EQ(app.credit_info, NOTICE);
    EXPECT_EQ(app.calculator.display, "0");
}

}  // namespace
}  // namespace window
