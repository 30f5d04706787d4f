// The checks a downloaded notice must pass before it may replace the built-in one: sizes of the
// text and the caption in characters, and a link target that is short, https and free of white
// space. It says nothing about the built-in notice, which never passes through here.
#pragma once

#include <string_view>

namespace credit {

bool accept_credit(std::string_view text, std::string_view link, std::string_view url);

}  // namespace credit
