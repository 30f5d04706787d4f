// Decides when the reactive loop draws: a still window draws nothing. Input asks for a few
// frames, because Dear ImGui learns hover and click states one frame after it is shown them;
// a repaint request asks for one.
#pragma once

#include <algorithm>

namespace platform {

class FramePacer {
  public:
    static constexpr int FRAMES_AFTER_INPUT = 2;

    void on_input() { due_ = std::max(due_, FRAMES_AFTER_INPUT); }
    void on_repaint_request() { due_ = std::max(due_, 1); }
    bool frame_due() const { return due_ > 0; }
    void frame_done() { due_ = std::max(due_ - 1, 0); }

  private:
    int due_ = 1;  // the first frame
};

}  // namespace platform
