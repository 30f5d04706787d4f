// The title bar's text: the name, one blank, "V" and the version ("KVTN语音计算器 V1.0").
#pragma once

#include <string>
#include <string_view>

namespace window {

std::string window_title(std::string_view name, std::string_view version);

}  // namespace window
