#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

// A one-shot particle burst: plays its systems when shown and removes itself 0.5 s later.
class HitParticlePooling : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;

    static void bind(engine::ClassInfo<HitParticlePooling>& c);

protected:
    void onEnable() override;
};
