#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

// What a launcher and the projectiles it fires share: who fired, what to home on, which tags
// can be locked on and how the shot is pushed.
class WeaponBase : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Owner;
    engine::Ref<engine::GameObject> Target;
    std::vector<std::string> TargetTag{"Enemy"};
    bool RigidbodyProjectile = false;
    engine::Vec3 TorqueSpeedAxis{0};
    engine::Ref<engine::GameObject> TorqueObject;

    static void bind(engine::ClassInfo<WeaponBase>& c);
};
