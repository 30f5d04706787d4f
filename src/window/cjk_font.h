// Finds a Chinese-capable system font and puts it in front of both font families, so that the
// window's Chinese labels show. Candidates are tried in order; the first existing regular file
// is read whole, and if that read fails no other candidate is tried. Nothing is reported.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/context.h"

namespace window {

#ifdef _WIN32
inline constexpr std::string_view FONT_CANDIDATES[] = {
    "C:\\Windows\\Fonts\\simhei.ttf",
    "C:\\Windows\\Fonts\\msyh.ttc",
    "C:\\Windows\\Fonts\\simsun.ttc",
};
#else
inline constexpr std::string_view FONT_CANDIDATES[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
};
#endif

inline constexpr std::string_view CJK_FONT_NAME = "cjk";

// The index of the first candidate that is a regular file, links followed; none if none is.
std::optional<std::size_t> choose_font_candidate(std::span<const std::filesystem::path> candidates);

// The whole file, or none when it cannot be opened or read to its end.
std::optional<std::vector<std::uint8_t>> read_whole_file(const std::filesystem::path& path);

// The bytes of the chosen candidate, or none (no candidate, or its read failed).
std::shared_ptr<const std::vector<std::uint8_t>> load_cjk_font(
    std::span<const std::filesystem::path> candidates);

// The toolkit's default definitions with the font, as "cjk" face 0, in front of both families.
platform::FontDefinitions definitions_with_cjk(
    std::shared_ptr<const std::vector<std::uint8_t>> bytes);

void install_cjk_font(platform::Context& context);

}  // namespace window
