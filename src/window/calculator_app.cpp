#include "window/calculator_app.h"

#include "calc/calculator.h"

namespace window {

void press(CalculatorApp& app, calc::CalcKey key, const Speaker& speak) {
    switch (key.kind) {
        case calc::CalcKeyKind::ToggleVoice:
            app.voice_enabled = !app.voice_enabled;
            return;
        case calc::CalcKeyKind::ToggleArrowClear:
            app.arrow_clear = !app.arrow_clear;
            return;
        case calc::CalcKeyKind::Backspace:
            calc::apply_key(app.calculator, key);  // never spoken
            return;
        default:
            speak(app.voice_enabled, calc::apply_key(app.calculator, key));
            return;
    }
}

}  // namespace window
