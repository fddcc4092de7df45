/*
 * Volume and pause forward to state that AudioSystem holds for all listeners, so they work with no
 * listener present; an instance just registers itself when it wakes.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::volume() {
    return AudioSystem::listenerVolume();
}
void AudioListener::setVolume(float volume) {
    AudioSystem::setListenerVolume(volume);
}
bool AudioListener::pause() {
    return AudioSystem::listenerPaused();
}
void AudioListener::setPause(bool paused) {
    AudioSystem::setListenerPaused(paused);
}

void AudioListener::awake() {
    AudioSystem::addListener(this);
}

}  // namespace engine
