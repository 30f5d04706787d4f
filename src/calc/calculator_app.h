// The application state the window keeps from frame to frame: the calculator, where a
// downloaded notice arrives, the notice on show, and the two switches that `press` flips.
#pragma once

#include "calc/calculator.h"
#include "credit/credit_info.h"
#include "platform/channel.h"

namespace calc {

struct CalculatorApp {
    Calculator calculator = new_calculator();
    platform::Receiver<credit::CreditInfo> credit_rx;
    credit::CreditInfo credit_info;
    bool arrow_clear = true;    // the arrow keys act as the C key
    bool voice_enabled = true;  // keys are spoken
};

}  // namespace calc
