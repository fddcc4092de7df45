#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

enum class PickUpType { ammos = 0, weapon = 1, points = 2, health = 3 };

// An ammunition box: the soldier walking into it asks the stage's ammunition bridge for 8
// rounds for the gun in his hands and hears the pickup sound. The box stays.
class PickUpHandler : public engine::Behaviour {
public:
    int ammosQuantity = 10;
    PickUpType pickupType = PickUpType::ammos;
    engine::AudioClipRef pickUpSound;

    static void bind(engine::ClassInfo<PickUpHandler>& c);

    void onTriggerEnter(engine::Collider* other) override;
};
