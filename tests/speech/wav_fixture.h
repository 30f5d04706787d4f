// Builds small RIFF/WAVE files for tests: a 44-byte header with the given format fields and
// correct sizes, followed by the given sample bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace speech_test {

struct WavFields {
    std::uint16_t format_tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t samples_per_sec = 22050;
    std::uint16_t bits_per_sample = 16;
    // Written as given, so a test can show they are not read.
    std::uint32_t byte_rate = 44100;
    std::uint16_t block_align = 2;
};

inline void put_u16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void put_u32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

inline std::uint32_t get_u32(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    }
    return value;
}

inline std::vector<std::uint8_t> make_wav(const WavFields& fields,
                                          const std::vector<std::uint8_t>& samples) {
    std::vector<std::uint8_t> file(44 + samples.size());
    const auto put_tag = [&file](std::size_t offset, const char(&tag)[5]) {
        for (std::size_t i = 0; i < 4; ++i) {
            file[offset + i] = static_cast<std::uint8_t>(tag[i]);
        }
    };
    const auto data_length = static_cast<std::uint32_t>(samples.size());
    put_tag(0, "RIFF");
    put_u32(file, 4, data_length + 36);
    put_tag(8, "WAVE");
    put_tag(12, "fmt ");
    put_u32(file, 16, 16);
    put_u16(file, 20, fields.format_tag);
    put_u16(file, 22, fields.channels);
    put_u32(file, 24, fields.samples_per_sec);
    put_u32(file, 28, fields.byte_rate);
    put_u16(file, 32, fields.block_align);
    put_u16(file, 34, fields.bits_per_sample);
    put_tag(36, "data");
    put_u32(file, 40, data_length);
    std::copy(samples.begin(), samples.end(), file.begin() + 44);
    return file;
}

// Sample bytes that differ from one clip (seed) to another and from one position to the next.
inline std::vector<std::uint8_t> sample_bytes(std::size_t count, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + 31 * i);
    }
    return bytes;
}

}  // namespace speech_test
