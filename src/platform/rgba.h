// A colour as the window's tables write it: 8 bits a channel, alpha last.
#pragma once

#include <cstdint>

namespace platform {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    bool operator==(const Rgba&) const = default;
};

}  // namespace platform
