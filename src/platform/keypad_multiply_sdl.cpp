/*
 * Answers from SDL's keyboard state array, indexed by scan code; a null array reads as not down.
 */
#include <SDL.h>

#include "platform/input_event.h"

namespace platform {

bool numpad_multiply_down() {
    const Uint8* state = SDL_GetKeyboardState(nullptr);
    return state != nullptr && state[SDL_SCANCODE_KP_MULTIPLY] != 0;
}

}  // namespace platform
