/*
 * Holds the state shared by all audio: the backend, the lists of sources and listeners, the
 * listener's volume and pause, and the two gates. Sources and listeners register themselves as
 * they wake, and a hook after the update advances the sources, places the listener and then ends
 * the backend's frame. The hooks are installed once, by the first call that needs them. The reset
 * hook keeps the backend object but silences it and returns the rest to its starting values.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;
    float volume = 1;
    bool paused = false;
    bool soundOpen = true, musicOpen = true;
};

State& state() {
    static State s;
    return s;
}

void reset() {
    State& s = state();
    s.backend->stopAll();
    s.sources.clear();
    s.listeners.clear();
    s.volume = 1;
    s.paused = false;
    // Set directly, without gateChanged, since the source list has just been emptied.
    s.soundOpen = s.musicOpen = true;
    s.backend->setMasterVolume(1);
    s.backend->setPaused(false);
    AudioClipLibrary::clearCache();
}

void placeListener() {
    auto& list = state().listeners;
    std::erase_if(list, [](const Ref<AudioListener>& l) { return !l; });
    for (auto& l : list) {
        // The first active listener in order of registration wins. With none active no call is
        // made, so the backend is not told of a change.
        if (l->isActiveAndEnabled()) {
            state().backend->setListener(l->transform()->position(), l->transform()->rotation());
            return;
        }
    }
}

}  // namespace

void AudioSystem::install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    registerClass<AudioSource>();  // creatable from scene files
    registerClass<AudioListener>();
    Engine::get().addHook(Phase::AfterUpdate, &AudioSystem::step, 10);
    Engine::get().addHook(Phase::Reset, &reset, 0);
}

AudioBackend& AudioSystem::backend() {
    return *state().backend;
}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    State& s = state();
    // Sources still hold ids of the old backend's voices: end them all.
    for (auto& src : s.sources) {
        // Done while the old backend is still in place, because stop sends each id to the current
        // backend.
        if (src) src->stop();
    }
    s.backend->stopAll();
    s.backend = std::move(backend);
    s.backend->setMasterVolume(s.volume);
    s.backend->setPaused(s.paused);
}

NullAudioBackend* AudioSystem::nullBackend() {
    return dynamic_cast<NullAudioBackend*>(state().backend.get());
}

float AudioSystem::listenerVolume() {
    return state().volume;
}

void AudioSystem::setListenerVolume(float volume) {
    install();
    state().volume = std::clamp(volume, 0.f, 1.f);
    state().backend->setMasterVolume(state().volume);
}

bool AudioSystem::listenerPaused() {
    return state().paused;
}

void AudioSystem::setListenerPaused(bool paused) {
    install();
    if (state().paused == paused) return;
    state().paused = paused;
    // A source's own paused_ stays as it was, so isPlaying can remain true while the listener's
    // pause holds it; step does the holding of its time.
    state().backend->setPaused(paused);
}

bool AudioSystem::channelOpen(AudioChannel channel) {
    const State& s = state();
    return channel == AudioChannel::Music ? s.musicOpen : s.soundOpen;
}

void AudioSystem::setChannelOpen(AudioChannel channel, bool open) {
    install();
    State& s = state();
    bool& gate = channel == AudioChannel::Music ? s.musicOpen : s.soundOpen;
    if (gate == open) return;
    gate = open;
    std::erase_if(s.sources, [](const Ref<AudioSource>& r) { return !r; });
    for (auto& src : s.sources) {
        if (src) src->gateChanged(channel, open);
    }
}

void AudioSystem::add(AudioSource* source) {
    install();
    state().sources.emplace_back(source);
}

void AudioSystem::addListener(AudioListener* listener) {
    install();
    state().listeners.emplace_back(listener);
}

void AudioSystem::step() {
    State& s = state();
    std::erase_if(s.sources, [](const Ref<AudioSource>& r) { return !r; });
    // The loop runs over a copy, so a source added during the pass cannot invalidate the
    // iteration; it gets its first step in the next one.
    auto snapshot = s.sources;
    const float dt = Time::unscaledDeltaTime();
    for (auto& r : snapshot) {
        AudioSource* src = r.get();
        if (!src) continue;
        // A held source is still advanced, by 0 seconds: its time stands still but its moves can
        // reach the backend.
        const bool held = s.paused && !src->ignoreListenerPause();
        Engine::guarded("audio", src, [&] { src->advance(held ? 0.f : dt); });
    }
    placeListener();
    s.backend->endFrame();
}

}  // namespace engine
