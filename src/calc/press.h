// The one entry into the engine: applies a key to the application state and hands what it
// says to speech output. Called on the UI thread for every key clicked or typed.
#pragma once

#include "calc/calc_key.h"
#include "calc/calculator_app.h"

namespace calc {

void press(CalculatorApp& app, CalcKey key);

}  // namespace calc
