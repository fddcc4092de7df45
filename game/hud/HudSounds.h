#pragma once
#include "engine/audio/AudioClip.h"

// The HUD's and screens' sounds, played by the game's sound controller when there is one (it
// gates each by the sound setting). With no controller every call does nothing.
class HudSounds {
public:
    static bool exists();
    static void buttonClick();
    static void storeProduct();
    static void animalAlert();
    static void voice(int id);
    static void collectStar();
    static void given(const engine::AudioClipRef& clip);
    static void gameCompleteVoice();
    static void gameCompleteMusic();
    static void typeWriter();
};
