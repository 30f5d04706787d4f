// Starts the background notice download on a detached "credit-fetch" thread and returns where
// its notice will arrive. A thread that cannot be started is dropped silently: the receiver
// then reports the channel closed and the built-in notice stays.
#pragma once

#include "credit/credit_info.h"
#include "platform/channel.h"
#include "platform/context.h"

namespace window {

inline constexpr const char* CREDIT_THREAD_NAME = "credit-fetch";

platform::Receiver<credit::CreditInfo> start_credit_fetch(platform::Context& context);

}  // namespace window
