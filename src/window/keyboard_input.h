// Turns one frame's keyboard input into calculator keys. Typed text and struck keys are first
// put into one list of characters (struck keys as the characters of their actions), so that
// `char_to_key` is the one place where characters become calculator keys.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "calc/calc_key.h"
#include "platform/input_event.h"

namespace window {

inline constexpr char32_t BACKSPACE_CHAR = 0x08;

// The characters of the frame's text events and of the key presses that count (neither Alt nor
// Ctrl held), in event order. `arrow_clear` decides whether the arrows act as 'C'.
std::vector<char32_t> collect_input_chars(std::span<const platform::InputEvent> events,
                                          bool arrow_clear);

// The calculator key of a character, or none for a character that is skipped.
std::optional<calc::CalcKey> char_to_key(char32_t ch);

}  // namespace window
