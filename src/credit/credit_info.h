// The notice shown at the top of the window: its sentence, the link's caption and the link's
// target, all UTF-8.
#pragma once

#include <string>

namespace credit {

struct CreditInfo {
    std::string text;
    std::string link;
    std::string url;

    bool operator==(const CreditInfo&) const = default;
};

}  // namespace credit
