// Wave output through the Windows waveform-audio API (winmm): one device handle and one
// WAVEHDR per session, polled through its WHDR_DONE flag instead of a callback.
// windows.h must come first: mmsystem.h relies on its types.
#include <windows.h>

#include <mmsystem.h>

#include "platform/wave_out.h"

namespace platform {
namespace {

class WinWaveOut final : public WaveOut {
  public:
    WinWaveOut() = default;
    WinWaveOut(const WinWaveOut&) = delete;
    WinWaveOut& operator=(const WinWaveOut&) = delete;

    // A session is always closed by its user; this only keeps a handle from leaking if not.
    ~WinWaveOut() override {
        if (handle_ != nullptr) {
            waveOutReset(handle_);
            if (prepared_) {
                waveOutUnprepareHeader(handle_, &header_, sizeof(WAVEHDR));
            }
            waveOutClose(handle_);
        }
    }

    bool open(const WaveFormat& format) override {
        WAVEFORMATEX wave_format{};
        wave_format.wFormatTag = format.format_tag;
        wave_format.nChannels = format.channels;
        wave_format.nSamplesPerSec = format.samples_per_sec;
        wave_format.nAvgBytesPerSec = format.avg_bytes_per_sec;
        wave_format.nBlockAlign = format.block_align;
        wave_format.wBitsPerSample = format.bits_per_sample;
        wave_format.cbSize = 0;
        HWAVEOUT handle = nullptr;
        if (waveOutOpen(&handle, WAVE_MAPPER, &wave_format, 0, 0, CALLBACK_NULL) !=
            MMSYSERR_NOERROR) {
            return false;
        }
        handle_ = handle;
        return true;
    }

    bool prepare(const std::uint8_t* data, std::uint32_t length) override {
        header_ = WAVEHDR{};
        // The device only reads the block; the API's field is not const.
        header_.lpData = reinterpret_cast<LPSTR>(const_cast<std::uint8_t*>(data));
        header_.dwBufferLength = length;
        prepared_ = waveOutPrepareHeader(handle_, &header_, sizeof(WAVEHDR)) == MMSYSERR_NOERROR;
        return prepared_;
    }

    bool write() override {
        return waveOutWrite(handle_, &header_, sizeof(WAVEHDR)) == MMSYSERR_NOERROR;
    }

    // The driver sets the flag from its own thread, so read it fresh every time.
    bool done() override {
        const volatile DWORD& flags = header_.dwFlags;
        return (flags & WHDR_DONE) != 0;
    }

    void unprepare() override {
        waveOutUnprepareHeader(handle_, &header_, sizeof(WAVEHDR));
        prepared_ = false;
    }

    void close() override {
        waveOutClose(handle_);
        handle_ = nullptr;
    }

  private:
    HWAVEOUT handle_ = nullptr;
    WAVEHDR header_{};
    bool prepared_ = false;
};

}  // namespace

std::unique_ptr<WaveOut> make_system_wave_out() {
    return std::make_unique<WinWaveOut>();
}

}  // namespace platform
