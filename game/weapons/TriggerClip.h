#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

class weaponselector;

// An ammunition clip in the stage: the soldier walking into it gets `ammo` rounds for gun
// `weaponNumber`, hears the switch sound, and the clip is gone.
class TriggerClip : public engine::Behaviour {
public:
    int weaponNumber = 0;
    int ammo = 0;
    engine::Ref<weaponselector> inventory;
    engine::Ref<engine::GameObject> player;

    static void bind(engine::ClassInfo<TriggerClip>& c);

    void start() override;
    void onTriggerEnter(engine::Collider* other) override;
};
