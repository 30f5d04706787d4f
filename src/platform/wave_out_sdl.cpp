// Wave output through SDL2's queued audio: the block is queued on a device of its own and is
// done once the queue has drained and the device has had time to play what it took last.
#include <SDL.h>
#ifdef __linux__
#include <dlfcn.h>
#endif

#include <array>
#include <climits>
#include <mutex>
#include <optional>

#include "platform/wave_out.h"

namespace platform {
namespace {

// SDL keeps its audio subsystem reference count and its table of open devices without locks,
// while every utterance opens and closes a device on a voice thread of its own. One lock
// serialises those calls. The subsystem is started on first use and left running: quitting it
// after each utterance would reload the audio driver for every key.
std::mutex& sdl_audio_mutex() {
    static std::mutex mutex;
    return mutex;
}

#ifdef __linux__
// The sound library behind SDL's ALSA driver reports its own failures on standard error: on a
// machine without a sound card, eight lines for every device SDL tries to open. SDL reports the
// failure to us as well, and speech without a device is silently skipped, so the library's
// report hook is replaced with one that says nothing. SDL loads the library itself, by the same
// name; a library already loaded is not loaded again, so loading it here first, and keeping it
// loaded, gives SDL this same instance with the quiet hook, from its first call on.
void say_nothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
                 const char* /*format*/, ...) {}

struct QuietSoundLibrary {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);

    void* handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);

    QuietSoundLibrary() {
        if (handle == nullptr) {
            return;  // no such library here: SDL cannot use ALSA either
        }
        const auto set_handler =
            reinterpret_cast<SetErrorHandler>(dlsym(handle, "snd_lib_error_set_handler"));
        if (set_handler != nullptr) {
            set_handler(&say_nothing);
        }
    }
    ~QuietSoundLibrary() {
        if (handle != nullptr) {
            dlclose(handle);
        }
    }
    QuietSoundLibrary(const QuietSoundLibrary&) = delete;
    QuietSoundLibrary& operator=(const QuietSoundLibrary&) = delete;
};
#endif

bool start_audio_subsystem() {
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        return true;
    }
#ifdef __linux__
    // Before SDL starts a driver, which may already talk to the library.
    static const QuietSoundLibrary quiet_sound_library;
#endif
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

struct SampleFormat {
    std::uint16_t bits_per_sample;
    SDL_AudioFormat sdl_format;
};

// PCM WAV data is unsigned at 8 bits and signed little-endian above.
constexpr std::array<SampleFormat, 3> SAMPLE_FORMATS{{
    {8, AUDIO_U8},
    {16, AUDIO_S16LSB},
    {32, AUDIO_S32LSB},
}};

std::optional<SDL_AudioFormat> sdl_format_for(std::uint16_t bits_per_sample) {
    for (const SampleFormat& format : SAMPLE_FORMATS) {
        if (format.bits_per_sample == bits_per_sample) {
            return format.sdl_format;
        }
    }
    return std::nullopt;
}

// About 20 ms of frames, a power of two as SDL prefers.
Uint16 device_buffer_frames(int samples_per_sec) {
    Uint16 frames = 256;
    while (frames < 8192 && frames * 50 < samples_per_sec) {
        frames = static_cast<Uint16>(frames * 2);
    }
    return frames;
}

class SdlWaveOut final : public WaveOut {
  public:
    SdlWaveOut() = default;
    SdlWaveOut(const SdlWaveOut&) = delete;
    SdlWaveOut& operator=(const SdlWaveOut&) = delete;

    // A session is always closed by its user; the close here only keeps a device from leaking
    // if not.
    ~SdlWaveOut() override {
        if (device_ != 0) {
            close();
        }
        // Sessions run on threads that SDL did not start, so SDL never frees the per-thread
        // storage (its error text) it set up on them: without this, every utterance leaks it.
        SDL_TLSCleanup();
    }

    bool open(const WaveFormat& format) override {
        // SDL would quietly substitute its defaults for a zero rate or channel count; a wave
        // device refuses them, and so does this one.
        const std::optional<SDL_AudioFormat> sdl_format = sdl_format_for(format.bits_per_sample);
        if (format.format_tag != WAVE_FORMAT_PCM_TAG || !sdl_format || format.channels == 0 ||
            format.channels > UCHAR_MAX || format.samples_per_sec == 0 ||
            format.samples_per_sec > INT_MAX) {
            return false;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = static_cast<int>(format.samples_per_sec);
        wanted.format = *sdl_format;
        wanted.channels = static_cast<Uint8>(format.channels);
        wanted.samples = device_buffer_frames(wanted.freq);
        wanted.callback = nullptr;  // queued audio
        SDL_AudioSpec obtained{};

        std::lock_guard lock(sdl_audio_mutex());
        if (!start_audio_subsystem()) {
            return false;
        }
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (device_ == 0) {
            return false;
        }
        // The device's thread may hold one buffer on its way to the output and, when SDL
        // converts the rate, one more in the converter.
        const auto buffer_time =
            std::chrono::milliseconds((wanted.samples * 1000LL + wanted.freq - 1) / wanted.freq);
        drain_time_ = 2 * buffer_time;
        return true;
    }

    bool prepare(const std::uint8_t* data, std::uint32_t length) override {
        data_ = data;
        length_ = length;
        return true;
    }

    bool write() override {
        if (SDL_QueueAudio(device_, data_, length_) != 0) {
            return false;
        }
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    bool done() override {
        // A device that was lost will never drain its queue.
        if (SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
            return true;
        }
        if (SDL_GetQueuedAudioSize(device_) != 0) {
            drained_since_.reset();
            return false;
        }
        const auto now = std::chrono::steady_clock::now();
        if (!drained_since_) {
            drained_since_ = now;
        }
        return now - *drained_since_ >= drain_time_;
    }

    void unprepare() override {
        SDL_ClearQueuedAudio(device_);
        data_ = nullptr;
        length_ = 0;
    }

    void close() override {
        std::lock_guard lock(sdl_audio_mutex());
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }

  private:
    SDL_AudioDeviceID device_ = 0;
    const std::uint8_t* data_ = nullptr;
    std::uint32_t length_ = 0;
    std::chrono::milliseconds drain_time_{0};
    std::optional<std::chrono::steady_clock::time_point> drained_since_;
};

}  // namespace

std::unique_ptr<WaveOut> make_system_wave_out() {
    return std::make_unique<SdlWaveOut>();
}

}  // namespace platform
