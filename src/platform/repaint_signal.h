// The shell's repaint handle: pushes a wake-up event into SDL's queue from any thread. After
// the window closes it is switched off, so a thread that still holds it asks in vain.
#pragma once

#include <cstdint>
#include <mutex>

#include "platform/repaint_handle.h"

namespace platform {

class RepaintSignal final : public RepaintHandle {
  public:
    explicit RepaintSignal(std::uint32_t event_type) : event_type_(event_type) {}

    void request_repaint() override;
    void switch_off();

  private:
    std::mutex mutex_;
    bool on_ = true;
    std::uint32_t event_type_;
};

}  // namespace platform
