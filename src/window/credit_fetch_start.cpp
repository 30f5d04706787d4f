#include "window/credit_fetch_start.h"

#include <utility>

#include "credit/download_notice.h"
#include "platform/named_thread.h"

namespace window {

platform::Receiver<credit::CreditInfo> start_credit_fetch(platform::Context& context) {
    auto repaint = context.repaint_handle();
    auto [credit_tx, credit_rx] = platform::make_channel<credit::CreditInfo>();
    // On a failed start the closure, and with it the sender and the handle, is released.
    platform::start_detached_thread(
        CREDIT_THREAD_NAME, [tx = std::move(credit_tx), repaint = std::move(repaint)]() mutable {
            credit::run_credit_fetch(std::move(tx), std::move(repaint));
        });
    return std::move(credit_rx);
}

}  // namespace window
