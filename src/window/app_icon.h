// Decodes the window icon from PNG bytes into 8-bit RGBA pixels. Bytes that do not decode give
// no icon, and nothing is reported: the window then simply has the system's default icon.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/shell.h"

namespace window {

std::shared_ptr<const platform::WindowIcon> decode_icon(std::span<const std::uint8_t> png);

}  // namespace window
