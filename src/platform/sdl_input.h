// Turns SDL's keyboard and text events into the shell's input events, and SDL's keys into
// logical keys. Internal to the shell; nothing above the platform layer sees SDL.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input_event.h"

namespace platform {

std::optional<Key> logical_key(SDL_Keycode code);

Modifiers modifiers_from(Uint16 sdl_mod);

// Remembers the modifiers of the last key event, because SDL's text events carry none and
// the text of a key press follows that press.
class SdlInputTranslator {
  public:
    explicit SdlInputTranslator(Modifiers start) : modifiers_(start) {}

    // The input event for an SDL event, or none for one the hooks never see (a key without a
    // logical key, text that is not printable or typed with Ctrl held, window events).
    std::optional<InputEvent> translate(const SDL_Event& event);

  private:
    Modifiers modifiers_;
};

}  // namespace platform
