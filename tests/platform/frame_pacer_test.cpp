#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace platform {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

const Clock::time_point START = Clock::time_point() + std::chrono::hours(1);

// Draws every frame that is due, each as soon as the pacer allows, on a clock that only this
// function moves. Returns how many were drawn.
int frames_until_idle(FramePacer& pacer, Clock::time_point& now) {
    int frames = 0;
    while (pacer.frame_due() && frames < 100) {
        now += pacer.wait(now);
        pacer.frame_done(now);
        ++frames;
    }
    return frames;
}

int frames_until_idle(FramePacer& pacer) {
    Clock::time_point now = START;
    return frames_until_idle(pacer, now);
}

TEST(FramePacer, DrawsTheFirstFrameAtOnceThenSleeps) {
    FramePacer pacer;
    EXPECT_EQ(pacer.wait(START), Clock::duration::zero());
    EXPECT_EQ(frames_until_idle(pacer), 1);
    EXPECT_FALSE(pacer.frame_due());
}

TEST(FramePacer, InputAsksForFramesToSettleAndRepaintForOne) {
    FramePacer pacer;
    frames_until_idle(pacer);
    pacer.on_input();
    EXPECT_EQ(frames_until_idle(pacer), FramePacer::FRAMES_AFTER_INPUT);
    pacer.on_repaint_request();
    EXPECT_EQ(frames_until_idle(pacer), 1);
}

TEST(FramePacer, RequestsDuringAFrameDoNotAddUp) {
    FramePacer pacer;
    frames_until_idle(pacer);
    for (int i = 0; i < 10; ++i) {
        pacer.on_input();
        pacer.on_repaint_request();
        pacer.on_pointer_button_change();
    }
    EXPECT_EQ(frames_until_idle(pacer), FramePacer::FRAMES_AFTER_INPUT);
}

// A press and release that arrive together reach the toolkit over two frames: the press in the
// first, the release, where the click acts, in the second. The frame after each is drawn at
// once, so the click's result is shown without further input.
TEST(FramePacer, TheFrameAfterAPointerButtonChangeIsDrawnAtOnce) {
    FramePacer pacer;
    Clock::time_point now = START;
    frames_until_idle(pacer, now);
    pacer.on_input();
    for (const char* frame : {"press seen", "release seen, click acted"}) {
        SCOPED_TRACE(frame);
        ASSERT_TRUE(pacer.frame_due());
        EXPECT_EQ(pacer.wait(now), Clock::duration::zero());
        pacer.frame_done(now);
        pacer.on_pointer_button_change();
        now += microseconds(100);
    }
    EXPECT_TRUE(pacer.frame_due());
    EXPECT_EQ(pacer.wait(now), Clock::duration::zero());
    pacer.frame_done(now);
    EXPECT_FALSE(pacer.frame_due());
}

struct WaitCase {
    const char* what;
    int refresh_hz;
    bool input;
    bool pointer_button_change;
    bool repaint;
    Clock::duration since_last_frame;
    Clock::duration wait;
};

constexpr Clock::duration SIXTIETH = std::chrono::nanoseconds(16'666'666);

const WaitCase WAIT_CASES[] = {
    {"repaint at once, refresh unknown", 0, false, false, true, {}, SIXTIETH},
    {"repaint 10 ms on, refresh unknown", 0, false, false, true, milliseconds(10),
     SIXTIETH - milliseconds(10)},
    {"repaint a period on", 0, false, false, true, SIXTIETH, {}},
    {"repaint long after", 0, false, false, true, milliseconds(500), {}},
    {"repaint at once, 144 Hz", 144, false, false, true, {}, std::chrono::nanoseconds(6'944'444)},
    {"repaint at once, 30 Hz", 30, false, false, true, {}, std::chrono::nanoseconds(33'333'333)},
    {"input at once", 0, true, false, false, {}, {}},
    {"input with a repaint", 0, true, false, true, {}, {}},
    {"pointer button change with a repaint", 144, false, true, true, {}, {}},
};

TEST(FramePacer, OnlyARepaintWaitsOutTheRefreshPeriod) {
    for (const WaitCase& c : WAIT_CASES) {
        SCOPED_TRACE(c.what);
        FramePacer pacer;
        pacer.set_refresh_rate(c.refresh_hz);
        frames_until_idle(pacer);  // the first frame, begun at START
        if (c.input) {
            pacer.on_input();
        }
        if (c.pointer_button_change) {
            pacer.on_pointer_button_change();
        }
        if (c.repaint) {
            pacer.on_repaint_request();
        }
        EXPECT_EQ(pacer.wait(START + c.since_last_frame), c.wait);
    }
}

// A key held asks for a repaint after every frame: the frames follow one refresh period
// apart, and input arriving while one waits is drawn at once.
TEST(FramePacer, ContinuousRepaintKeepsToTheRefreshAndInputIsNotDelayed) {
    FramePacer pacer;
    Clock::time_point now = START;
    frames_until_idle(pacer, now);
    Clock::time_point last = now;
    for (int i = 0; i < 5; ++i) {
        pacer.on_repaint_request();
        now += pacer.wait(now);
        EXPECT_EQ(now - last, SIXTIETH);
        pacer.frame_done(now);
        last = now;
    }
    pacer.on_repaint_request();
    now += milliseconds(3);
    pacer.on_input();
    EXPECT_EQ(pacer.wait(now), Clock::duration::zero());
    pacer.frame_done(now);
    pacer.on_repaint_request();
    EXPECT_EQ(pacer.wait(now), Clock::duration::zero());  // the second frame for the input
    pacer.frame_done(now);
    pacer.on_repaint_request();  // then the repaints go on, a period apart again
    EXPECT_EQ(pacer.wait(now), SIXTIETH);
}

}  // namespace
}  // namespace platform
