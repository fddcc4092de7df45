#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"
#include "game/player/LaunchedDamage.h"

// What every flying damage carrier has: its impact effect, who fired it and how hard it hits.
// TargetTag holds three tags: [0] enemies, [1] the player, [2] explosive scenery.
class DamageBase : public engine::Behaviour, public LaunchedDamage {
public:
    engine::TemplateRef Effect;
    engine::Ref<engine::GameObject> Owner;  // set by the launcher before the projectile is shown
    float Damage = 20;
    std::vector<std::string> TargetTag{"Enemy"};

    static void bind(engine::ClassInfo<DamageBase>& c);

    void setShooter(engine::GameObject* shooter) override;

    // Entry i of TargetTag, or "" when the template carries fewer.
    const std::string& targetTag(size_t i) const;

protected:
    // Keeps the projectile's collider and its owner's from touching; a new owner replaces the
    // old pair, so a pooled projectile reused by another launcher is right for each use.
    void ignoreOwner();
    // The impact effect at the projectile's pose, removed after 2 s.
    void spawnEffect();

private:
    engine::Ref<engine::GameObject> ignoredOwner_;
};
