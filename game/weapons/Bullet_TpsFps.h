#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

namespace engine {
struct RaycastHit;
}

// A pooled tracer that flies straight at `speed` and stops where its path meets something; it
// goes back to its pool after `life` seconds. It deals no damage.
class Bullet_TpsFps : public engine::Behaviour {
public:
    int speed = 500;
    float life = 3;
    float damage = 20;
    float impactForce = 10;
    bool impactHoles = true;
    bool doDamage = false;
    std::vector<engine::TemplateRef> impactObjects;
    engine::Vec3 velocity{0};
    engine::Vec3 newPos{0};
    engine::Vec3 oldPos{0};
    bool hasHit = false;
    float distance = 0;

    static void bind(engine::ClassInfo<Bullet_TpsFps>& c);
    void update() override;

    void resendToPool();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool stopsAt(const engine::Vec3& from, const engine::Vec3& dir, float length,
                 engine::RaycastHit& out) const;
};
