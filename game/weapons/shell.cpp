/*
 * Gives an ejected case its short life: start schedules its removal and turns it at random, and a
 * collision settles its layer and may play one of its sounds.
 */
#include "game/weapons/shell.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Transform.h"

void shell::bind(engine::ClassInfo<shell>& c) {
    c.field("waitTime", &shell::waitTime)
        .field("myAudioSource", &shell::myAudioSource)
        .field("shellsounds", &shell::shellsounds)
        .field("desiredmask", &shell::desiredmask);
}

int shell::layerOf(int mask) {
    unsigned bits = unsigned(mask);
    // Scanning up from bit 0 makes the lowest bit win: mask 768 has bits 8 and 9 set, so the
    // result is 8.
    for (int layer = 0; layer < 32; ++layer) {
        if (bits & (1u << layer)) return layer;
    }
    return 0;
}

void shell::start() {
    engine::destroy(gameObject(), waitTime);
    transform()->rotate({0, engine::Random::range(-90.0f, 90.0f), 0});
}

void shell::onCollisionEnter(const engine::Collision&) {
    // A mask is not a layer number: the case goes to the layer the mask names.
    int layer = layerOf(desiredmask);
    if (gameObject()->layer() != layer) gameObject()->setLayer(layer);
    // Contacts that come while a sound is still playing stay silent instead of restarting it.
    if (myAudioSource && !myAudioSource->isPlaying() && !shellsounds.empty()) {
        int pick = engine::Random::range(0, int(shellsounds.size()));
        myAudioSource->setClip(shellsounds[size_t(pick)]);
        myAudioSource->play();
    }
}
