/*
 * Holds the source and the clips that FootStep draws from; it keeps no memory of the last draw, so
 * a clip may repeat.
 */
#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

// Plays a footstep when an animation event calls "FootStep".
class AnimationEventReceiver : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> footStepsSoundSource;
    // An empty entry still takes part in the draw and makes that step silent.
    std::vector<engine::AudioClipRef> footStepsClips;

    static void bind(engine::ClassInfo<AnimationEventReceiver>& c);

    void FootStep();
};
