// An unbounded single-consumer channel between threads.
// `send` never blocks and fails once the receiver is gone; `try_recv` never blocks and tells a
// value apart from "nothing yet" and "no sender left". It does not wake anybody: the receiver
// looks at it once per frame.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace platform {

enum class RecvStatus { Value, Empty, Disconnected };

template <class T>
struct Received {
    RecvStatus status = RecvStatus::Empty;
    std::optional<T> value;
};

namespace detail {
template <class T>
struct ChannelState {
    std::mutex mutex;
    std::deque<T> queue;
    bool sender_alive = true;
    bool receiver_alive = true;
};
}  // namespace detail

template <class T>
class Sender {
  public:
    Sender() = default;
    explicit Sender(std::shared_ptr<detail::ChannelState<T>> state) : state_(std::move(state)) {}
    Sender(Sender&&) noexcept = default;
    Sender& operator=(Sender&& other) noexcept {
        if (this != &other) {
            drop();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;
    ~Sender() { drop(); }

    // Gives the value back when the receiver is gone, so the caller decides what to do with it.
    std::optional<T> send(T value) {
        if (!state_) {
            return value;
        }
        std::lock_guard lock(state_->mutex);
        if (!state_->receiver_alive) {
            return value;
        }
        state_->queue.push_back(std::move(value));
        return std::nullopt;
    }

  private:
    void drop() {
        if (state_) {
            std::lock_guard lock(state_->mutex);
            state_->sender_alive = false;
        }
        state_.reset();
    }
    std::shared_ptr<detail::ChannelState<T>> state_;
};

template <class T>
class Receiver {
  public:
    // A receiver without a sender: always disconnected.
    Receiver() = default;
    explicit Receiver(std::shared_ptr<detail::ChannelState<T>> state) : state_(std::move(state)) {}
    Receiver(Receiver&&) noexcept = default;
    Receiver& operator=(Receiver&& other) noexcept {
        if (this != &other) {
            drop();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;
    ~Receiver() { drop(); }

    Received<T> try_recv() {
        if (!state_) {
            return {RecvStatus::Disconnected, std::nullopt};
        }
        std::lock_guard lock(state_->mutex);
        if (!state_->queue.empty()) {
            Received<T> got{RecvStatus::Value, std::move(state_->queue.front())};
            state_->queue.pop_front();
            return got;
        }
        return {state_->sender_alive ? RecvStatus::Empty : RecvStatus::Disconnected, std::nullopt};
    }

  private:
    void drop() {
        if (state_) {
            std::lock_guard lock(state_->mutex);
            state_->receiver_alive = false;
            state_->queue.clear();
        }
        state_.reset();
    }
    std::shared_ptr<detail::ChannelState<T>> state_;
};

template <class T>
std::pair<Sender<T>, Receiver<T>> make_channel() {
    auto state = std::make_shared<detail::ChannelState<T>>();
    return {Sender<T>(state), Receiver<T>(state)};
}

}  // namespace platform
