// The clip table over the embedded clip files. The bytes come from assets/ through the
// build's embedding step; nothing is read from disk at run time.
#include "speech/voice_clips.h"

#include "embedded_voice_clips.h"

namespace speech {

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

}  // namespace speech
