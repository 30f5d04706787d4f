// The application state the window keeps from frame to frame (the calculator, where a
// downloaded notice arrives, the notice on show and the two switches) and `press`, the one way
// a key clicked or typed reaches it. Speech is handed in, so nothing here plays audio itself.
#pragma once

#include <functional>
#include <optional>

#include "calc/calc_key.h"
#include "calc/calculator.h"
#include "calc/utterance.h"
#include "credit/credit_info.h"
#include "platform/channel.h"

namespace window {

struct CalculatorApp {
    calc::Calculator calculator = calc::new_calculator();
    platform::Receiver<credit::CreditInfo> credit_rx;
    credit::CreditInfo credit_info;
    bool arrow_clear = true;    // the arrow keys act as the C key
    bool voice_enabled = true;  // keys are spoken
};

// Takes what a key says and the voice switch as it stood after the key: speech::speak in the
// program, a recorder in tests. An empty utterance means silence.
using Speaker = std::function<void(bool voice_enabled, std::optional<calc::Utterance> utterance)>;

// Applies one key on the UI thread. The two switch keys flip their switch and say nothing;
// Backspace is never spoken; every other key hands its utterance (possibly none) to `speak`.
void press(CalculatorApp& app, calc::CalcKey key, const Speaker& speak);

}  // namespace window
