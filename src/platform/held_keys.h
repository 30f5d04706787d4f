// The set of logical keys held down now: a key enters with its press and leaves with its
// release. Forgotten whole when the window loses the keyboard, since releases made elsewhere
// never reach it.
#pragma once

#include <bitset>

#include "platform/input_event.h"

namespace platform {

class HeldKeys {
  public:
    void apply(const KeyEvent& event) { held_.set(index(event.key), event.pressed); }
    void release_all() { held_.reset(); }
    bool contains(Key key) const { return held_.test(index(key)); }
    bool empty() const { return held_.none(); }

  private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    std::bitset<KEY_COUNT> held_;
};

}  // namespace platform
