#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

class weaponselector;

// A weapon to walk into: marks its slot as owned in the soldier's selector, then goes away.
class TriggerWeapon : public engine::Behaviour {
public:
    int weaponNumber = 0;
    engine::Ref<weaponselector> inventory;
    engine::Ref<engine::GameObject> player;

    static void bind(engine::ClassInfo<TriggerWeapon>& c);

    void start() override;
    void onTriggerEnter(engine::Collider* other) override;

private:
    void findInventory();
};
