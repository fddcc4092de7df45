#pragma once
#include <memory>

#include "engine/audio/MixingBackend.h"

namespace engine {

// Sound out through SDL2: a float stereo device at 48 kHz whose callback runs the software
// mixer. Made by open(); null (with a log line) when there is no audio device, and the game then
// keeps the null backend.
class SdlAudioBackend : public MixingBackend {
public:
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;

private:
    SdlAudioBackend(unsigned device, int frequency, int channels);
    static void callback(void* self, unsigned char* stream, int bytes);
    unsigned device_ = 0;
};

}  // namespace engine
