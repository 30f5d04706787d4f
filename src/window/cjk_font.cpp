/*
 * install_cjk_font turns the fixed candidate list into paths and passes it to load_cjk_font. That
 * function picks the first usable candidate through choose_font_candidate and maps it into memory.
 * cjk_front_font then wraps the mapping as font data, and only a successful mapping reaches the
 * context as its front font.
 */
#include "window/cjk_font.h"

#include <system_error>
#include <utility>
#include <vector>

namespace window {

std::optional<std::size_t> choose_font_candidate(
    std::span<const std::filesystem::path> candidates) {
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // The error_code overload makes a missing or unreadable path count as not qualifying
        // instead of throwing, and the loop moves on to the next candidate.
        std::error_code error;
        // status() follows links: a link to a file qualifies, a dangling one does not.
        const auto status = std::filesystem::status(candidates[i], error);
        if (!error && std::filesystem::is_regular_file(status)) {
            return i;
        }
    }
    return std::nullopt;
}

std::shared_ptr<const platform::MappedFile> load_cjk_font(
    std::span<const std::filesystem::path> candidates) {
    const auto chosen = choose_font_candidate(candidates);
    if (!chosen) {
        return nullptr;
    }
    return platform::MappedFile::map(candidates[*chosen]);  // the later candidates are not tried
}

platform::FontData cjk_front_font(std::shared_ptr<const platform::MappedFile> file) {
    // Face 0 is the only face used, even from a collection file such as a .ttc.
    return platform::share_font_bytes(std::move(file), 0);
}

void install_cjk_font(platform::Context& context) {
    std::vector<std::filesystem::path> candidates;
    for (std::string_view path : FONT_CANDIDATES) {
        candidates.emplace_back(path);
    }
    auto file = load_cjk_font(candidates);
    // With no mapping, nothing is set, so the context keeps whatever front font it already had.
    if (file) {
        context.set_front_font(cjk_front_font(std::move(file)));
    }
}

}  // namespace window
