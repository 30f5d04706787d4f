#include "platform/repaint.h"

#include <SDL.h>

namespace platform {

void RepaintSignal::request_repaint() {
    // Held while pushing, so switch_off cannot slip in between the check and the push and leave
    // an event for an SDL that is being shut down.
    std::lock_guard lock(mutex_);
    if (!on_) {
        return;
    }
    SDL_Event event{};
    event.type = event_type_;
    SDL_PushEvent(&event);  // a full queue already holds a wake-up
}

void RepaintSignal::switch_off() {
    std::lock_guard lock(mutex_);
    on_ = false;
}

}  // namespace platform
