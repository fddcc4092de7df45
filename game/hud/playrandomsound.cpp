#include "game/hud/playrandomsound.h"

#include "engine/core/RefField.h"

#include <utility>

#include "engine/core/Random.h"

void playrandomsound::bind(engine::ClassInfo<playrandomsound>& c) {
    c.field("myaudio", &playrandomsound::myaudio).field("Sounds", &playrandomsound::Sounds);
}

void playrandomsound::awake() {
    if (!myaudio) myaudio = getComponent<engine::AudioSource>();
}

void playrandomsound::start() {
    if (!myaudio || Sounds.empty()) return;
    // Slot 0 holds the clip played last; with a single clip there is nothing else to pick.
    int n = int(Sounds.size());
    int i = n < 2 ? 0 : engine::Random::range(1, n);
    myaudio->setClip(Sounds[i]);
    myaudio->setPitch(0.9f + 0.1f * engine::Random::value());
    myaudio->play();
    std::swap(Sounds[i], Sounds[0]);
}
