#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A scene helicopter that waits at one of its start points until something starts it by name,
// then fires on timers and drifts among its hover points, facing the player.
class HeliAI : public engine::Behaviour {
public:
    bool canUpdate = false;
    std::vector<engine::Ref<engine::Transform>> heli_dest;
    std::vector<engine::Ref<engine::Transform>> heli_origin;

    static void bind(engine::ClassInfo<HeliAI>& c);

    void heli_canStart();
    void heliFire();
    void canChase();
    void destroyTank();
    void Die_Tankstatus() {}
    // The killing hit of an enemy base on the same object: it stops firing, falls, and is gone
    // after 5 s.
    void DiedAtBase();

    void start() override;
    void update() override;
};
