/*
 * Tests the per-frame logic with sound turned off. Each frame's events are handed to a
 * platform::Context, then frame_logic runs. The tests check that keys are applied in order, that
 * the arrow keys follow the arrow_clear switch, and that "v" toggles the voice. They also check
 * that credit notices arriving over a channel are taken up even in frames without input, and that
 * a notice marks the fonts for a new bake.
 */
#include "window/frame_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace window {
namespace {

using platform::InputEvent;
using platform::Key;
using platform::KeyEvent;
using platform::TextEvent;

// The voice is off so that the keys compute without playing anything.
CalculatorApp quiet_app() {
    CalculatorApp app;
    app.voice_enabled = false;
    return app;
}

void run_frame(CalculatorApp& app, platform::Context& context, std::vector<InputEvent> events) {
    // Input must be set on the context before frame_logic reads it; the held keys and the third
    // input stay empty here.
    context.begin_frame_input(std::move(events), {}, {});
    frame_logic(app, context);
}

TEST(FrameLogic, PressesTheFramesKeysInOrder) {
    CalculatorApp app = quiet_app();
    platform::Context context(nullptr);
    run_frame(
        app, context,
        {TextEvent{"12"}, TextEvent{"+"}, TextEvent{"3"}, KeyEvent{Key::Enter, true, false, {}}});
    EXPECT_EQ(app.calculator.display, "15");

    run_frame(app, context,
              {TextEvent{"4"}, KeyEvent{Key::Backspace, true, false, {}}, TextEvent{"7"}});
    // The 4 typed after the result is erased by Backspace, so 7 starts afresh and the display does
    // not read "47".
    EXPECT_EQ(app.calculator.display, "7");
}

struct ArrowCase {
    const char* name;
    bool arrow_clear;
    std::string display_after;
};

// An arrow clears the typed 58 to "0" only while arrow_clear is set.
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
        EXPECT_EQ(app.arrow_clear, c.arrow_clear);  // no key flips it
    }
}

TEST(FrameLogic, VoiceKeyFlipsTheVoiceSwitch) {
    CalculatorApp app = quiet_app();
    platform::Context context(nullptr);
    run_frame(app, context, {TextEvent{"v"}});
    EXPECT_TRUE(app.voice_enabled);
    // Upper and lower case both toggle, bringing the voice back to off.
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

    EXPECT_FALSE(receive_credit(app));  // nothing yet
    EXPECT_EQ(app.credit_info, built_in);

    // A send that succeeds returns nullopt.
    EXPECT_EQ(tx.send(NOTICE), std::nullopt);
    { auto gone = std::move(tx); }
    EXPECT_TRUE(receive_credit(app));
    EXPECT_EQ(app.credit_info, NOTICE);
    // Once the queue is drained and the sender is gone, nothing more arrives and the stored notice
    // stays.
    EXPECT_FALSE(receive_credit(app));  // disconnected now
    EXPECT_EQ(app.credit_info, NOTICE);
}

TEST(FrameLogic, FrameWithoutEventsStillTakesAWaitingNoticeAndItsGlyphs) {
    CalculatorApp app = quiet_app();
    auto [tx, rx] = platform::make_channel<credit::CreditInfo>();
    app.credit_rx = std::move(rx);
    EXPECT_EQ(tx.send(NOTICE), std::nullopt);

    platform::Context context(nullptr);
    // Baking into a throwaway atlas clears the bake flag, so the later true result can only come
    // from the notice's new characters.
    context.bake_fonts_into(*std::make_unique<ImFontAtlas>());
    ASSERT_FALSE(context.fonts_need_bake());
    run_frame(app, context, {});
    EXPECT_EQ(app.credit_info, NOTICE);
    EXPECT_EQ(app.calculator.display, "0");
    EXPECT_TRUE(context.fonts_need_bake());  // the notice's characters are new
}

}  // namespace
}  // namespace window
