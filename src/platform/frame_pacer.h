// Decides when the reactive loop draws: a still window draws nothing.
// - Input asks for a few frames at once, because Dear ImGui learns hover and click states one
//   frame after it is shown them.
// - A frame in which the toolkit saw a pointer button go down or up asks for the next one at
//   once: widgets act on those changes while the window is being drawn, after the parts that
//   show the result have been drawn, and the toolkit may be shown one press and release over
//   two frames.
// - A repaint request asks for one frame, begun no sooner than one refresh period after the
//   previous frame began, so that continuous repainting never outruns the display where
//   swapping buffers does not wait for it (software OpenGL, remote sessions).
// Time is passed in, never read here.
#pragma once

#include <algorithm>
#include <chrono>

namespace platform {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    static constexpr int FRAMES_AFTER_INPUT = 2;
    static constexpr int UNKNOWN_REFRESH_HZ = 60;  // assumed where the display does not say

    // The time between refreshes of a display that refreshes `hz` times a second (0 or less:
    // unknown).
    static constexpr Clock::duration refresh_period(int hz) {
        const auto second = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1));
        return second / (hz > 0 ? hz : UNKNOWN_REFRESH_HZ);
    }

    void set_refresh_rate(int hz) { period_ = refresh_period(hz); }

    void on_input() { prompt_ = std::max(prompt_, FRAMES_AFTER_INPUT); }
    void on_pointer_button_change() { prompt_ = std::max(prompt_, 1); }
    void on_repaint_request() { repaint_ = true; }

    bool frame_due() const { return prompt_ > 0 || repaint_; }
    // How long after `now` the due frame may begin: at once when input asked for it.
    Clock::duration wait(Clock::time_point now) const {
        if (prompt_ > 0) {
            return Clock::duration::zero();
        }
        return std::max(Clock::duration::zero(), last_begun_ + period_ - now);
    }
    // A frame begun at `begun` has been drawn; it answered every request made before it.
    void frame_done(Clock::time_point begun) {
        prompt_ = std::max(prompt_ - 1, 0);
        repaint_ = false;
        last_begun_ = begun;
    }

  private:
    int prompt_ = 1;  // frames to draw at once; the first frame is one
    bool repaint_ = false;
    Clock::duration period_ = refresh_period(0);
    Clock::time_point last_begun_;  // set by the first frame, which is drawn at once
};

}  // namespace platform
