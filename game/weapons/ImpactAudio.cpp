/*
 * Plays a knock when a contact is fast enough, choosing the clip through a helper that other
 * sounds can share.
 */
#include "game/weapons/ImpactAudio.h"

#include <glm/geometric.hpp>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/physics/Collision.h"

void ImpactAudio::bind(engine::ClassInfo<ImpactAudio>& c) {
    c.field("impactSounds", &ImpactAudio::impactSounds);
}

void ImpactAudio::awake() {
    myaudio = gameObject()->getComponent<engine::AudioSource>();
}

void ImpactAudio::onCollisionEnter(const engine::Collision& collision) {
    // Contacts at a relative speed of 2 or less stay silent, and a knock still sounding is not
    // overlapped.
    if (glm::length(collision.relativeVelocity) <= 2) return;
    if (!myaudio || myaudio->isPlaying()) return;
    playOneOf(myaudio.get(), impactSounds);
}

void ImpactAudio::playOneOf(engine::AudioSource* source, std::vector<engine::AudioClipRef>& clips) {
    // The pick starts at index 1: with fewer than two clips there is nothing to choose.
    if (!source || clips.size() < 2) return;
    // With clips A, B, C a pick of 2 plays C and leaves C, B, A, so the next pick is between B and
    // A. The caller's list is reordered.
    int pick = engine::Random::range(1, int(clips.size()));
    source->setPitch(0.9f + engine::Random::range(0.0f, 0.1f));
    source->playOneShot(clips[size_t(pick)]);
    std::swap(clips[size_t(pick)], clips[0]);
}
