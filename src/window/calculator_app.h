// The application state the window keeps from frame to frame (the calculator, where a
// downloaded notice arrives, the notice on show and the two switches) and what changes it:
// `press`, the one way a key clicked or typed reaches it; the keyboard tables that turn one
// frame's input into keys; and the logic hook. Paints nothing. Speech is handed to `press`, so
// nothing here but the logic hook's choice of speaker knows audio.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "calc/calc_key.h"
#include "calc/calculator.h"
#include "calc/utterance.h"
#include "credit/credit_info.h"
#include "platform/channel.h"
#include "platform/context.h"
#include "platform/input_event.h"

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

// --- the keyboard: typed text and struck keys are first put into one list of characters
// (struck keys as the characters of their actions), so that `char_to_key` is the one place
// where characters become calculator keys.

// The characters of the frame's text events and of the key presses that count (neither Alt nor
// Ctrl held), in event order. `arrow_clear` decides whether the arrows act as 'C'.
std::vector<char32_t> collect_input_chars(std::span<const platform::InputEvent> events,
                                          bool arrow_clear);

// The calculator key of a character, or none for a character that is skipped.
std::optional<calc::CalcKey> char_to_key(char32_t ch);

// --- the logic hook, run for every frame (also while the window is minimised): takes a notice
// that has arrived, takes the keyboard focus from any widget, and presses the keys typed or
// struck in this frame, in order.

// Takes a waiting notice, without waiting for one. Returns whether one was taken.
bool receive_credit(CalculatorApp& app);

void frame_logic(CalculatorApp& app, platform::Context& context);

}  // namespace window
