#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// A level's message zone: the first time the player enters it the HUD shows its message,
// either timed or (event-based) pausing until tapped, after which the tap can switch the
// player's controller.
class PopUpPoints : public engine::Behaviour {
public:
    bool isCrossed = false;
    std::string msg;
    bool isEventBased = false;
    int id = 0;

    static void bind(engine::ClassInfo<PopUpPoints>& c);
    void onTriggerEnter(engine::Collider* other) override;
    void EventreceiverCB();
};
