#pragma once
#include "game/enemies/RoamingEnemy.h"

// A roaming enemy moved by its animation: it looks at its target and turns toward the player
// it sees (with a clear line of sight).
class TrooperNPC : public RoamingEnemy {
public:
    engine::Ref<engine::Transform> lefthandtarget;
    float lookweight = 0;

    static void bind(engine::ClassInfo<TrooperNPC>& c);
    void update() override;
    void lateUpdate() override;

protected:
    void start() override;

private:
    void applyRootMotion();
    engine::Vec3 lastAnimatorPos_{0};
};
