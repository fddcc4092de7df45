#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Routine.h"
#include "engine/scene/Resources.h"

// The charge the remote-bomb weapon places: it goes off a short delay after the detonation
// reaches it, and is removed when its damage sweep ends.
class remotebomb : public engine::Behaviour {
public:
    float waitdetonate = 0.8f;
    engine::TemplateRef explosion;

    static void bind(engine::ClassInfo<remotebomb>& c);

    engine::Routine explode(float waittime);
    void detonate();  // the same with `waitdetonate`
    engine::Routine ExplosionDamage();

private:
    bool armed_ = false;  // a detonation is under way; a second one is ignored
};
