/*
 * Keeps a glow tween repeating while the object is enabled. Enabling starts a pass, the tween's
 * end message leads to OnFinished, and that schedules PlayTween again after the delay.
 */
#include "game/frontend/GlowMoveSelf.h"

#include "engine/core/RefField.h"
#include "engine/core/Transform.h"

void GlowMoveSelf::bind(engine::ClassInfo<GlowMoveSelf>& c) {
    c.field("_tweenPos", &GlowMoveSelf::_tweenPos)
        .field("delay", &GlowMoveSelf::delay)
        .method("PlayTween", &GlowMoveSelf::PlayTween)
        .method("OnFinished", &GlowMoveSelf::OnFinished);
}

void GlowMoveSelf::awake() {
    startPos = transform()->localPosition();
}

void GlowMoveSelf::onEnable() {
    PlayTween();
}

void GlowMoveSelf::onDisable() {
    // A repeat may still be waiting; without this it could start a pass on a disabled object.
    cancelInvoke("PlayTween");
}

void GlowMoveSelf::PlayTween() {
    if (!_tweenPos) return;
    _tweenPos->resetToBeginning();
    _tweenPos->playForward();
}

void GlowMoveSelf::OnFinished() {
    invoke("PlayTween", delay);
}
