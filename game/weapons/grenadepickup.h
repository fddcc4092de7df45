#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

class weaponselector;

// One hand grenade to walk into: adds it to the soldier's count, then goes away.
class grenadepickup : public engine::Behaviour {
public:
    engine::Ref<weaponselector> inventory;
    engine::Ref<engine::GameObject> player;

    static void bind(engine::ClassInfo<grenadepickup>& c);

    void start() override;
    void onTriggerEnter(engine::Collider* other) override;

private:
    void findInventory();
};
