#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/Light.h"

// The third-person body's gun: a shot (an animation event) flashes its light.
class TPV_WeaponController : public engine::Behaviour {
public:
    engine::Ref<engine::Light> lightOnShot;
    engine::Ref<engine::Transform> bulletOrigin;
    std::string bulletName = "Bullet_Tps";

    static void bind(engine::ClassInfo<TPV_WeaponController>& c);

    void Attack();
    engine::Routine EnableLight();
};
