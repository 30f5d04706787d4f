// Getting the online notice: one download of the document through the internet layer (512-byte
// reads up to 4096 bytes, both handles closed on every path, the request first, and a body that
// is empty or not well-formed UTF-8 given up), one attempt that downloads and reads it, and the
// body of the "credit-fetch" thread that sends a notice to the window. Every failure gives
// nothing; the caller keeps the built-in notice. The HTTP status is never looked at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "credit/credit_info.h"
#include "credit/notice_url.h"  // generated: NOTICE_URL, chosen when the program is configured
#include "platform/channel.h"
#include "platform/internet.h"
#include "platform/repaint.h"

namespace credit {

// A notice is a few hundred bytes; anything past this is never read.
inline constexpr std::size_t MAX_BODY_BYTES = 4096;

// The body as UTF-8, or nothing on any failure.
std::optional<std::string> download_notice(platform::InternetApi& internet, std::string_view url);

// One attempt: download, read the fields, check them.
std::optional<CreditInfo> fetch_credit(platform::InternetApi& internet, std::string_view url);

using CreditFetch = std::function<std::optional<CreditInfo>()>;

// The thread's body: one attempt at NOTICE_URL through the platform's own internet layer; on
// success the notice is sent and a repaint asked for, so that the next frame shows it. Starts no
// thread itself. Takes ownership of both ends it is given and releases them before it returns.
void run_credit_fetch(platform::Sender<CreditInfo> credit_tx,
                      std::shared_ptr<platform::RepaintHandle> repaint);

// The same with the attempt given, so that the sending can be tried without a network.
void run_credit_fetch(platform::Sender<CreditInfo> credit_tx,
                      std::shared_ptr<platform::RepaintHandle> repaint, const CreditFetch& fetch);

}  // namespace credit
