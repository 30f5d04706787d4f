// A way to ask the window for a repaint from any thread, and the shell's implementation of it.
// The notice thread holds a handle through a shared_ptr and only ever asks for a repaint.
#pragma once

#include <cstdint>
#include <mutex>

namespace platform {

class RepaintHandle {
  public:
    virtual ~RepaintHandle() = default;
    // Safe from any thread, also after the window has closed (then it does nothing).
    virtual void request_repaint() = 0;
};

// The shell's handle: pushes a wake-up event into SDL's queue from any thread. After the window
// closes it is switched off, so a thread that still holds it asks in vain.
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
