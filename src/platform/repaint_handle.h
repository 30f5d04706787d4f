// A way to ask the window for a repaint from any thread. The window's shell implements it; the
// notice thread holds one through a shared_ptr and only ever asks for a repaint.
#pragma once

namespace platform {

class RepaintHandle {
  public:
    virtual ~RepaintHandle() = default;
    // Safe from any thread, also after the window has closed (then it does nothing).
    virtual void request_repaint() = 0;
};

}  // namespace platform
