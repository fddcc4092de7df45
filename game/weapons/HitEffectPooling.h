#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// A pooled hit effect or decal: goes back to its pool lifeTime seconds after it is shown.
class HitEffectPooling : public engine::Behaviour {
public:
    float lifeTime = 0.5f;

    static void bind(engine::ClassInfo<HitEffectPooling>& c);

    void Deactivate();

protected:
    void onEnable() override;
    void onDisable() override;
};
