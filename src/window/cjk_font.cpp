#include "window/cjk_font.h"

#include <array>
#include <fstream>
#include <system_error>

#include "platform/prefault.h"

namespace window {

std::optional<std::size_t> choose_font_candidate(
    std::span<const std::filesystem::path> candidates) {
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        std::error_code error;
        // status() follows links: a link to a file qualifies, a dangling one does not.
        const auto status = std::filesystem::status(candidates[i], error);
        if (!error && std::filesystem::is_regular_file(status)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> read_whole_file(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    // The size is only a hint (files in /proc report 0): the loop reads to the real end.
    std::error_code error;
    const auto size_hint = std::filesystem::file_size(path, error);
    if (!error) {
        bytes.reserve(static_cast<std::size_t>(size_hint));
        // Megabytes of fresh memory: one page fault per page cost more than the read itself.
        platform::prefault_for_writing(bytes.data(), bytes.capacity());
    }
    std::array<char, 1 << 16> chunk;
    while (file) {
        file.read(chunk.data(), chunk.size());
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + file.gcount());
    }
    // A clean end of file sets eof (and fail); a read error sets bad, or fail without eof.
    if (file.bad() || !file.eof()) {
        return std::nullopt;
    }
    return bytes;
}

std::shared_ptr<const std::vector<std::uint8_t>> load_cjk_font(
    std::span<const std::filesystem::path> candidates) {
    const auto chosen = choose_font_candidate(candidates);
    if (!chosen) {
        return nullptr;
    }
    auto bytes = read_whole_file(candidates[*chosen]);
    if (!bytes) {
        return nullptr;  // the later candidates are not tried
    }
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
}

platform::FontDefinitions definitions_with_cjk(
    std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    platform::FontDefinitions definitions = platform::default_font_definitions();
    platform::add_font_in_front(definitions, std::string(CJK_FONT_NAME),
                                platform::FontData{std::move(bytes), 0});
    return definitions;
}

void install_cjk_font(platform::Context& context) {
    std::vector<std::filesystem::path> candidates;
    for (std::string_view path : FONT_CANDIDATES) {
        candidates.emplace_back(path);
    }
    auto bytes = load_cjk_font(candidates);
    if (bytes) {
        context.set_fonts(definitions_with_cjk(std::move(bytes)));
    }
}

}  // namespace window
