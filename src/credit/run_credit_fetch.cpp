#include "credit/run_credit_fetch.h"

#include <utility>

#include "credit/fetch_credit.h"

namespace credit {

void run_credit_fetch(platform::Sender<CreditInfo> credit_tx,
                      std::shared_ptr<platform::RepaintHandle> repaint, const CreditFetch& fetch) {
    std::optional<CreditInfo> notice = fetch();
    if (notice) {
        // The record goes in before the repaint is asked for, so the frame it wakes finds it.
        // A receiver that is gone hands the record back; it is dropped, and the repaint is
        // still asked for.
        (void)credit_tx.send(std::move(*notice));
        if (repaint) {
            repaint->request_repaint();
        }
    }
    // Released here in this order rather than left to the order in which parameters die,
    // which the language does not fix.
    repaint.reset();
    credit_tx = platform::Sender<CreditInfo>();
}

void run_credit_fetch(platform::Sender<CreditInfo> credit_tx,
                      std::shared_ptr<platform::RepaintHandle> repaint) {
    const CreditFetch attempt = [] { return fetch_credit(); };
    run_credit_fetch(std::move(credit_tx), std::move(repaint), attempt);
}

}  // namespace credit
