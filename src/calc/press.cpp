/*
 * press routes each key: the switches flip a flag in the app without touching the calculator,
 * Backspace changes the calculator silently, and every other key's utterance goes to speech::speak
 * with the app.
 */
#include "calc/press.h"

#include <utility>

#include "calc/key_handling.h"
#include "speech/speak.h"

namespace calc {

void press(CalculatorApp& app, CalcKey key) {
    switch (key.kind) {
        case CalcKeyKind::ToggleVoice:
            app.voice_enabled = !app.voice_enabled;
            return;
        case CalcKeyKind::ToggleArrowClear:
            app.arrow_clear = !app.arrow_clear;
            return;
        case CalcKeyKind::Backspace:
            apply_key(app.calculator, key);  // never spoken
            return;
        default:
            speech::speak(app, apply_key(app.calculator, key));
            return;
    }
}

}  // namespace calc
