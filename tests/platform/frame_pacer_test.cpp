#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

int frames_until_idle(FramePacer& pacer) {
    int frames = 0;
    while (pacer.frame_due() && frames < 100) {
        pacer.frame_done();
        ++frames;
    }
    return frames;
}

TEST(FramePacer, DrawsTheFirstFrameThenSleeps) {
    FramePacer pacer;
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
    }
    EXPECT_EQ(frames_until_idle(pacer), FramePacer::FRAMES_AFTER_INPUT);
}

}  // namespace
}  // namespace platform
