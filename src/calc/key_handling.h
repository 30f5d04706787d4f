// What one key does to a calculator, and what is to be spoken after it. The two switches live
// outside the calculator: `press` flips them and hands the utterance to speech output.
#pragma once

#include <optional>

#include "calc/calc_key.h"
#include "calc/calculator.h"
#include "calc/utterance.h"

namespace calc {

// Applies a calculator key (anything but the two switches, which leave the calculator alone
// and give none). None means silence: Backspace, and "=" with no pending operator.
std::optional<Utterance> apply_key(Calculator& calculator, CalcKey key);

}  // namespace calc
