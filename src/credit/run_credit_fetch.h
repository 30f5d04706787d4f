// The body of the "credit-fetch" thread: one attempt, and on success the notice is sent to the
// window and a repaint is asked for so that the next frame shows it. It starts no thread itself;
// the window's start-up does that.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "credit/credit_info.h"
#include "platform/channel.h"
#include "platform/repaint_handle.h"

namespace credit {

using CreditFetch = std::function<std::optional<CreditInfo>()>;

// Takes ownership of both ends it is given and releases them before it returns, on every path.
void run_credit_fetch(platform::Sender<CreditInfo> credit_tx,
                      std::shared_ptr<platform::RepaintHandle> repaint);

// The same with the attempt given, so that the sending can be tried without a network.
void run_credit_fetch(platform::Sender<CreditInfo> credit_tx,
                      std::shared_ptr<platform::RepaintHandle> repaint, const CreditFetch& fetch);

}  // namespace credit
