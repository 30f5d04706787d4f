/*
 * Tests a channel made as a sender and receiver pair: values come out in the order sent, try_recv
 * never waits and reports Value, Empty or Disconnected, and dropping either end changes what the
 * other sees. Values sent before the sender went are still received before Disconnected, and a
 * send whose receiver is gone returns the value instead of nullopt.
 */
#include "platform/channel.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace platform {
namespace {

TEST(Channel, DeliversInOrderThenReportsEmptyWhileTheSenderLives) {
    auto [tx, rx] = make_channel<std::string>();
    EXPECT_EQ(rx.try_recv().status, RecvStatus::Empty);
    EXPECT_EQ(tx.send("one"), std::nullopt);
    EXPECT_EQ(tx.send("two"), std::nullopt);
    Received<std::string> first = rx.try_recv();
    EXPECT_EQ(first.status, RecvStatus::Value);
    EXPECT_EQ(first.value, "one");
    EXPECT_EQ(rx.try_recv().value, "two");
    EXPECT_EQ(rx.try_recv().status, RecvStatus::Empty);
}

TEST(Channel, AValueSentBeforeTheSenderWentIsStillReceivedThenDisconnected) {
    auto [tx, rx] = make_channel<int>();
    tx.send(7);
    { Sender<int> gone = std::move(tx); }
    Received<int> got = rx.try_recv();
    EXPECT_EQ(got.status, RecvStatus::Value);
    EXPECT_EQ(got.value, 7);
    EXPECT_EQ(rx.try_recv().status, RecvStatus::Disconnected);
}

TEST(Channel, SendHandsTheValueBackOnceTheReceiverIsGone) {
    auto [tx, rx] = make_channel<std::string>();
    { Receiver<std::string> gone = std::move(rx); }
    EXPECT_EQ(tx.send("notice"), "notice");
}

TEST(Channel, DefaultReceiverIsDisconnected) {
    Receiver<int> rx;
    EXPECT_EQ(rx.try_recv().status, RecvStatus::Disconnected);
}

TEST(Channel, ValueSentFromAnotherThreadArrives) {
    auto [tx, rx] = make_channel<int>();
    // The sender moves into the thread and is destroyed with the lambda, so after join the
    // receiver sees the value and then Disconnected.
    std::thread sender([tx = std::move(tx)]() mutable { tx.send(42); });
    sender.join();
    Received<int> got = rx.try_recv();
    EXPECT_EQ(got.value, 42);
    EXPECT_EQ(rx.try_recv().status, RecvStatus::Disconnected);
}

}  // namespace
}  // namespace platform
