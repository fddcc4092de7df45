#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/scene/Resources.h"

// A plain target with hit points: removed, with its effect, when they run out.
class DamageManager : public engine::Behaviour {
public:
    std::vector<engine::AudioClipRef> HitSound;
    engine::TemplateRef Effect;
    float HP = 100;

    static void bind(engine::ClassInfo<DamageManager>& c);

    void ApplyDamage(float damage);
    void Dead();
};
