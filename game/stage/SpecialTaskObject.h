#pragma once
#include "engine/core/ClassInfo.h"

// A destructible objective target: when its health runs out it counts once towards the
// location's special targets.
class SpecialTaskObject : public engine::Behaviour {
public:
    float health = 0;

    static void bind(engine::ClassInfo<SpecialTaskObject>& c);

    void ApplyDamage(float d);
    bool isDestroyed() const { return reported_; }

private:
    bool reported_ = false;
};
