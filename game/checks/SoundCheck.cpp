/*
 * Holds audio clips to the limits set in SoundCheck and reports a shortfall as a problem line.
 * gunClips takes the clips from the first weapon component it finds and passes them to heard,
 * which does the judging. The caller gets the fire clip back even when that clip failed, so it can
 * be null or poor.
 */
#include "game/checks/SoundCheck.h"

#include "engine/core/GameObject.h"
#include "game/weapons/chainsaw.h"
#include "game/weapons/flamethrower.h"
#include "game/weapons/genericShooter.h"
#include "game/weapons/molotov.h"
#include "game/weapons/remoter.h"
#include "game/weapons/shield.h"

void SoundCheck::heard(const engine::AudioClipRef& clip, const std::string& where,
                       const std::string& what, ContentReport& r) {
    r.counted("heard clips");
    // The return matters: the message below calls clip->name() while the arguments are built,
    // before expect sees the result, so a null clip must not get that far.
    if (!r.expect(clip && clip->hasSamples() && clip->length() > 0, where,
                  what + " is missing or has no sound"))
        return;
    r.expect(clip->bitsPerSample() >= kMinBits && clip->frequency() >= kMinFrequency, where,
             what + " " + clip->name() + " is " + std::to_string(clip->bitsPerSample()) +
                 "-bit at " + std::to_string(clip->frequency()) +
                 " Hz (a clip heard this often needs 16 bits and 22,050 Hz)");
}

engine::AudioClipRef SoundCheck::gunClips(const engine::GameObject* w, const std::string& where,
                                          ContentReport& r) {
    struct Clips {
        engine::AudioClipRef fire, reload, empty;
        // Stays true for the branches that list three clips and leave it out. The molotov's false
        // keeps its null reload clip from being reported as missing.
        bool reloads = true;
    };
    Clips c;
    if (auto* g = w->getComponent<genericShooter>()) {
        c = {g->fireSound, g->reloadSound, g->emptySound};
    } else if (auto* f = w->getComponent<flamethrower>()) {
        c = {f->fireSound, f->reloadSound, f->emptySound};
    } else if (auto* d = w->getComponent<remoter>()) {
        c = {d->fireSound, d->reloadSound, d->emptySound};
    } else if (auto* s = w->getComponent<shield>()) {
        c = {s->fireSound, s->reloadSound, s->emptySound};
    } else if (auto* m = w->getComponent<molotov>()) {
        c = {m->fireSound, nullptr, m->emptySound, false};  // a bottle is lit, not reloaded
    } else if (auto* saw = w->getComponent<chainsaw>()) {
        heard(saw->fireSound, where, "the saw's sound", r);
        return saw->fireSound;
    } else {
        return nullptr;
    }
    heard(c.fire, where, "the fire sound", r);
    if (c.reloads) heard(c.reload, where, "the reload sound", r);
    heard(c.empty, where, "the empty click", r);
    return c.fire;
}
