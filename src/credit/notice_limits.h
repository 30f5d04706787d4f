// The fixed numbers and names of the notice download: who we say we are, how long we wait,
// how much we read and how large an accepted notice may be. Nothing here is configurable at
// run time; the notice host is chosen when the program is configured.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "credit/notice_url.h"  // generated: NOTICE_URL

namespace credit {

inline constexpr std::string_view USER_AGENT = "KVTN-numiq";
// Connect, send and receive each give up after this long, so a dead server costs seconds.
inline constexpr std::uint32_t NET_TIMEOUT_MS = 3000;
inline constexpr std::uint32_t READ_CHUNK_BYTES = 512;
// A notice is a few hundred bytes; anything past this is never read.
inline constexpr std::size_t MAX_BODY_BYTES = 4096;
inline constexpr std::size_t MAX_TEXT_CHARS = 80;
inline constexpr std::size_t MAX_LINK_CHARS = 40;
inline constexpr std::size_t MAX_URL_BYTES = 200;

}  // namespace credit
