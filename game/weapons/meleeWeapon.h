#pragma once
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
class AudioSource;
class Transform;
}  // namespace engine
class raycastfire;

// The quick strike under every gun's view model: the holding weapon shows it and sends
// "melee"; it plays a random strike clip and sound and, `firedelay` later, asks the view
// camera's firer for its melee ray.
class meleeWeapon : public engine::Behaviour {
public:
    engine::AudioClipRef attackSound;
    engine::Ref<engine::AudioSource> myAudioSource;
    std::vector<engine::AnimationClipRef> attackAnims;
    engine::Ref<engine::Transform> rayfirer;
    engine::Ref<raycastfire> weaponfirer;
    engine::Ref<engine::Animation> myanimation;
    float firedelay = 0.2f;

    static void bind(engine::ClassInfo<meleeWeapon>& c);

    void melee();
    engine::Routine strike(float waitTime);

    // engine entry points
    void awake() override;
};
