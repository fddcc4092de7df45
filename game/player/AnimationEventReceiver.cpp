/*
 * Plays one randomly drawn clip per FootStep call, with the method bound by name so that an
 * animation event can reach it.
 */
#include "game/player/AnimationEventReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"

void AnimationEventReceiver::bind(engine::ClassInfo<AnimationEventReceiver>& c) {
    c.field("footStepsSoundSource", &AnimationEventReceiver::footStepsSoundSource)
        .field("footStepsClips", &AnimationEventReceiver::footStepsClips)
        .method("FootStep", &AnimationEventReceiver::FootStep);
}

void AnimationEventReceiver::FootStep() {
    if (!footStepsSoundSource || footStepsClips.empty()) return;
    // The upper bound is exclusive, so 3 clips give 0, 1 or 2; the empty list was turned away
    // above because it leaves nothing to draw.
    const int i = engine::Random::range(0, int(footStepsClips.size()));
    if (const auto& clip = footStepsClips[size_t(i)]) footStepsSoundSource->playOneShot(clip);
}
