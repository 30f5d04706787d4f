#include "speech/clips.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "calc/arithmetic.h"
#include "calc/calculator.h"
#include "embedded_voice_clips.h"  // generated from assets/ by the build; included here only

namespace speech {

// The bytes come from assets/ through the build's embedding step; nothing is read from disk at
// run time.
constinit const std::array<VoiceClip, CLIP_COUNT> VOICE_CLIPS{{
    {clip_files::CLIP_00_WAV},  // 零
    {clip_files::CLIP_01_WAV},  // 一
    {clip_files::CLIP_02_WAV},  // 二
    {clip_files::CLIP_03_WAV},  // 三
    {clip_files::CLIP_04_WAV},  // 四
    {clip_files::CLIP_05_WAV},  // 五
    {clip_files::CLIP_06_WAV},  // 六
    {clip_files::CLIP_07_WAV},  // 七
    {clip_files::CLIP_08_WAV},  // 八
    {clip_files::CLIP_09_WAV},  // 九
    {clip_files::CLIP_10_WAV},  // 点
    {clip_files::CLIP_11_WAV},  // 负
    {clip_files::CLIP_12_WAV},  // 加
    {clip_files::CLIP_13_WAV},  // 减
    {clip_files::CLIP_14_WAV},  // 乘
    {clip_files::CLIP_15_WAV},  // 除
    {clip_files::CLIP_16_WAV},  // 等于
    {clip_files::CLIP_17_WAV},  // 清除
    {clip_files::CLIP_18_WAV},  // 错误
}};

namespace {

constexpr ClipIndex CLIP_POINT = 10;
constexpr ClipIndex CLIP_NEGATIVE = 11;
constexpr ClipIndex CLIP_EQUALS = 16;
constexpr ClipIndex CLIP_CLEAR = 17;
constexpr ClipIndex CLIP_ERROR = 18;

// Indexed by calc::Op: plus, minus, times, divide.
constexpr std::array<ClipIndex, 4> OP_CLIPS{12, 13, 14, 15};

constexpr ClipIndex CLIP_ZERO = 0;

// The clip of one character of a result text; anything else (white space, letters, the
// operator minus sign) is not spoken.
constexpr std::optional<ClipIndex> result_char_clip(char ch) {
    if (calc::is_digit(ch)) {
        return static_cast<ClipIndex>(ch - '0');
    }
    if (ch == '.') {
        return CLIP_POINT;
    }
    if (ch == '-') {
        return CLIP_NEGATIVE;
    }
    return std::nullopt;
}

void append_result_clips(std::string_view text, ClipList& clips) {
    if (text == calc::ERROR_TEXT) {
        clips.push_back(CLIP_ERROR);
        return;
    }
    const std::size_t before = clips.size();
    for (char ch : text) {
        if (const std::optional<ClipIndex> clip = result_char_clip(ch)) {
            clips.push_back(*clip);
        }
    }
    // A result with nothing speakable still says something after "equals".
    if (clips.size() == before) {
        clips.push_back(CLIP_ZERO);
    }
}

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

ClipList clips_for(const calc::Utterance& utterance) {
    switch (utterance.kind) {
        case calc::UtteranceKind::Digit:
            return {calc::is_digit(utterance.digit) ? static_cast<ClipIndex>(utterance.digit - '0')
                                                    : CLIP_ZERO};
        case calc::UtteranceKind::Point:
            return {CLIP_POINT};
        case calc::UtteranceKind::Op:
            return {OP_CLIPS[static_cast<std::size_t>(utterance.op)]};
        case calc::UtteranceKind::Result: {
            ClipList clips{CLIP_EQUALS};
            append_result_clips(utterance.text, clips);
            return clips;
        }
        case calc::UtteranceKind::Clear:
            return {CLIP_CLEAR};
        case calc::UtteranceKind::Error:
            return {CLIP_ERROR};
    }
    std::abort();  // not an utterance kind: a broken invariant
}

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
