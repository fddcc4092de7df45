/*
 * Opens the default SDL output device and lets it pull sound from the mixer. open() builds the
 * backend first, hands its address to SDL as callback data, and unpauses the device last. From
 * then on SDL calls callback() on its own audio thread, so mixing runs alongside the game thread
 * until the destructor closes the device.
 */
#include "engine/render/SdlAudioBackend.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kFrequency = 48000;
constexpr int kChannels = 2;
constexpr int kFrames = 1024;  // about 21 ms a callback
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("SdlAudioBackend :: no audio : ") + SDL_GetError());
        return nullptr;
    }
    // The device calls back into the backend, which must exist first; it stays paused until
    // the pointer is set.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(0, kFrequency, kChannels));
    SDL_AudioSpec want{}, have{};
    want.freq = kFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kFrames;
    want.callback = &SdlAudioBackend::callback;
    want.userdata = backend.get();
    // The final 0 allows no format changes: SDL converts for the hardware, so the callback gets
    // the float stereo layout it assumes.
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev == 0) {
        Log::warning(std::string("SdlAudioBackend :: no audio device : ") + SDL_GetError());
        return nullptr;
    }
    backend->device_ = dev;
    SDL_PauseAudioDevice(dev, 0);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(unsigned device, int frequency, int channels)
    : MixingBackend(frequency, channels), device_(device) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Stays zero if opening failed. Closing here stops the callbacks before the base class mixer
    // is destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
}

void SdlAudioBackend::callback(void* self, unsigned char* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // A frame is one sample per channel: 8192 bytes / (4 * 2) = 1024 frames.
    int frames = bytes / int(sizeof(float) * kChannels);
    backend->mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
