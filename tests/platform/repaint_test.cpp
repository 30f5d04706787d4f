/*
 * Checks that RepaintSignal queues one SDL event of its given type for each repaint request, and
 * none once switched off, even while other threads are asking. The fixture registers a fresh event
 * type for each test and counts waiting events of only that type.
 */
#include "platform/repaint.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace platform {
namespace {

class RepaintSignalTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        event_type_ = SDL_RegisterEvents(1);
        ASSERT_NE(event_type_, static_cast<Uint32>(-1));
    }
    void TearDown() override {
        // Flushing before quitting keeps events queued by one test out of the next.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    int waiting_wakeups() {
        SDL_PumpEvents();
        // With a null buffer and SDL_PEEKEVENT this counts the matching events without removing
        // them.
        return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, event_type_, event_type_);
    }
    Uint32 event_type_ = 0;
};

TEST_F(RepaintSignalTest, EachRequestQueuesAWakeUp) {
    RepaintSignal signal(event_type_);
    signal.request_repaint();
    signal.request_repaint();
    EXPECT_EQ(waiting_wakeups(), 2);
}

TEST_F(RepaintSignalTest, SwitchedOffItQueuesNothing) {
    RepaintSignal signal(event_type_);
    signal.switch_off();
    signal.request_repaint();
    EXPECT_EQ(waiting_wakeups(), 0);
}

TEST_F(RepaintSignalTest, OtherThreadsMayAskWhileItIsSwitchedOff) {
    auto signal = std::make_shared<RepaintSignal>(event_type_);
    std::shared_ptr<RepaintHandle> handle = signal;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([handle] {
            for (int k = 0; k < 200; ++k) {
                handle->request_repaint();
            }
        });
    }
    signal->switch_off();
    for (auto& thread : threads) {
        thread.join();
    }
    // The flush drops wake-ups from requests that came before switch_off, so only the request
    // after it is measured.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    handle->request_repaint();
    EXPECT_EQ(waiting_wakeups(), 0);
}

}  // namespace
}  // namespace platform
