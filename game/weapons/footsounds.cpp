/*
 * Plays one of the clips when a collision begins, through the object's own audio source; contacts
 * that arrive while it still sounds are dropped, not queued.
 */
#include "game/weapons/footsounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "game/weapons/ImpactAudio.h"

void footsounds::bind(engine::ClassInfo<footsounds>& c) {
    c.field("Sounds", &footsounds::Sounds);
}

void footsounds::awake() {
    myaudio = gameObject()->getComponent<engine::AudioSource>();
}

void footsounds::onCollisionEnter(const engine::Collision&) {
    if (!myaudio || myaudio->isPlaying()) return;
    ImpactAudio::playOneOf(myaudio.get(), Sounds);
}
