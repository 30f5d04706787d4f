// Finds a Chinese-capable system font and puts it in front of the built-in font, so that the
// window's Chinese labels show. Candidates are tried in order; the first existing regular file
// is mapped into memory (only the parts drawn from are ever read), and if that fails no other
// candidate is tried. A damaged file is left out when the fonts are baked (font_atlas.h), so the
// window then draws with the built-in font. Nothing is reported.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/context.h"
#include "platform/mapped_file.h"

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

// The index of the first candidate that is a regular file, links followed; none if none is.
std::optional<std::size_t> choose_font_candidate(std::span<const std::filesystem::path> candidates);

// The chosen candidate mapped, or none (no candidate, or it could not be mapped).
std::shared_ptr<const platform::MappedFile> load_cjk_font(
    std::span<const std::filesystem::path> candidates);

// The file's first face, as the front font, its bytes shared (never copied).
platform::FontData cjk_front_font(std::shared_ptr<const platform::MappedFile> file);

void install_cjk_font(platform::Context& context);

}  // namespace window
