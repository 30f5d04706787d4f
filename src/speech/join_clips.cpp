#include "speech/join_clips.h"

#include <array>
#include <cstdlib>

namespace speech {
namespace {

// The two header fields that depend on the data length.
constexpr std::size_t RIFF_SIZE_OFFSET = 4;
constexpr std::size_t DATA_SIZE_OFFSET = 40;
constexpr std::uint32_t RIFF_SIZE_EXTRA = 36;  // the header after the RIFF size field

std::array<std::uint8_t, 4> little_endian_u32(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

void append(std::vector<std::uint8_t>& buffer, std::span<const std::uint8_t> bytes) {
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

}  // namespace

std::vector<std::uint8_t> join_clips(std::span<const ClipIndex> clips) {
    return join_clips(clips, VOICE_CLIPS);
}

std::vector<std::uint8_t> join_clips(std::span<const ClipIndex> clips,
                                     std::span<const VoiceClip> table) {
    if (clips.empty()) {
        return {};
    }
    std::size_t data_length = 0;
    for (ClipIndex index : clips) {
        if (index >= table.size()) {
            std::abort();  // no such clip: a broken invariant
        }
        data_length += table[index].data_length();
    }
    const auto data_size = static_cast<std::uint32_t>(data_length);
    const std::span<const std::uint8_t> header = table[clips.front()].file.first(WAV_HEADER_SIZE);

    // Reserved at the final size and written front to back, so every byte is written once.
    std::vector<std::uint8_t> buffer;
    buffer.reserve(WAV_HEADER_SIZE + data_length);
    append(buffer, header.first(RIFF_SIZE_OFFSET));
    append(buffer, little_endian_u32(data_size + RIFF_SIZE_EXTRA));
    append(buffer, header.subspan(RIFF_SIZE_OFFSET + 4, DATA_SIZE_OFFSET - RIFF_SIZE_OFFSET - 4));
    append(buffer, little_endian_u32(data_size));
    for (ClipIndex index : clips) {
        append(buffer, table[index].samples());
    }
    return buffer;
}

}  // namespace speech
