/*
 * Checks that press passes ordinary keys to the app's calculator in order. The two toggle keys
 * flip the app's arrow_clear and voice_enabled switches without touching the calculator. Clear
 * resets the calculator but keeps both switches as they were.
 */
#include "calc/press.h"

#include <gtest/gtest.h>

#include "key_sequence.h"

namespace calc {
namespace {

// With the voice off nothing reaches the audio device, so these run silently anywhere.
CalculatorApp silent_app() {
    CalculatorApp app;
    app.voice_enabled = false;
    return app;
}

// arrow_clear starts true, so one toggle turns it off. The voice is toggled on and back off, and
// the half-typed 12+3 stays intact throughout.
TEST(Press, SwitchesFlipAndLeaveTheCalculatorAlone) {
    CalculatorApp app = silent_app();
    for (CalcKey key : test::keys("12+3")) {
        press(app, key);
    }
    press(app, plain_key(CalcKeyKind::ToggleArrowClear));
    EXPECT_FALSE(app.arrow_clear);
    press(app, plain_key(CalcKeyKind::ToggleVoice));
    EXPECT_TRUE(app.voice_enabled);
    press(app, plain_key(CalcKeyKind::ToggleVoice));
    press(app, plain_key(CalcKeyKind::ToggleArrowClear));
    EXPECT_FALSE(app.voice_enabled);
    EXPECT_TRUE(app.arrow_clear);
    EXPECT_EQ(app.calculator.display, "3");
    EXPECT_EQ(app.calculator.expression, "12+3");
    EXPECT_TRUE(app.calculator.editing);
}

TEST(Press, ClearKeepsBothSwitches) {
    CalculatorApp app = silent_app();
    app.arrow_clear = false;
    for (CalcKey key : test::keys("1/0=C")) {
        press(app, key);
    }
    EXPECT_EQ(app.calculator.display, "0");
    EXPECT_FALSE(app.voice_enabled);
    EXPECT_FALSE(app.arrow_clear);
}

TEST(Press, AppliesEveryCalculatorKeyInOrder) {
    CalculatorApp app = silent_app();
    for (CalcKey key : test::keys("12x34BB+5=")) {
        press(app, key);
    }
    EXPECT_EQ(app.calculator.display, "5");
    EXPECT_EQ(app.calculator.expression, "12+5=");
}

}  // namespace
}  // namespace calc
