#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

namespace engine {
class Image;
class GameObject;
struct RaycastHit;
}  // namespace engine

// The soldier's hit-scan firer, on the view camera: its position and forward axis are the eye
// and the line of sight. The shown weapon copies its shot numbers in and calls fire; melee
// weapons call fireMelee. After every update it checks whether the crosshair lies on an enemy.
class raycastfire : public engine::Behaviour {
public:
    float force = 500;
    float damage = 50;
    float range = 100;
    int mask = -1;  // layers the rays strike
    int projectilecount = 1;
    float inaccuracy = 0.1f;
    engine::TemplateRef impactnormal, impactconcrete, impactwood, impactblood, impactwater,
        impactmetal, impactglass, impactmelee, impactnodecal;
    bool autoFire = false;
    // Auto-fire on and the crosshair on an enemy: the weapons take it as a held fire button.
    bool rayCastFirerAutoFireAim = false;
    engine::Ref<engine::Image> aim;
    bool isAimOnTarget = false;
    bool firstFired = false;
    engine::Vec3 camUp{0, 1, 0};
    engine::Vec3 camRight{1, 0, 0};

    static void bind(engine::ClassInfo<raycastfire>& c);

    void fire();
    void firebullet();
    void fireMelee();
    void Fired();
    void AutoFirePressed();

    void lateUpdate() override;

private:
    engine::Vec3 spreadDirection(float spread);
    void push(const engine::RaycastHit& hit, float amount) const;
    void dealDamage(const engine::RaycastHit& hit) const;
    void bulletImpact(const engine::RaycastHit& hit);
    void meleeImpact(const engine::RaycastHit& hit);
    // A copy of the template on the surface, turned at random about the normal.
    engine::GameObject* placeImpact(const engine::TemplateRef& t, const engine::RaycastHit& hit,
                                    bool parented, bool flattenX = false);
    bool onTarget() const;
};
