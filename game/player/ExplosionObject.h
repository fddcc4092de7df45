#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

// A blast that throws pieces around and removes itself after a while.
class ExplosionObject : public engine::Behaviour {
public:
    engine::Vec3 Force{0};
    engine::TemplateRef Prefab;
    int Num = 0;
    int Scale = 20;
    std::vector<engine::AudioClipRef> Sounds;
    float LifeTimeObject = 2;
    bool RandomScale = false;

    static void bind(engine::ClassInfo<ExplosionObject>& c);

public:
    // Engine entry points.
    void start() override;

private:
    void spawnPiece();
};
