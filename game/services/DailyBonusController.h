#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/services/BonusItem.h"

// The prize wheel: picks the slot first, then turns the pointer five to eight full turns onto
// the slot's angle, ticking as it passes slots, and reports the prize to the spin screen.
class DailyBonusController : public engine::Behaviour {
public:
    std::vector<BonusItem> BonusItems;
    engine::Ref<engine::Transform> Arrow;
    engine::Ref<engine::AudioSource> SpineSound, ChoiceEndedSound;
    int BonusGanado = 0;
    bool isRegularSpin = false;
    int id = 0;

    static void bind(engine::ClassInfo<DailyBonusController>& c);

    void ChoiceRandom(bool isRegular);
    void EndRandomChoice();

private:
    engine::Routine rotate(float start, float target, float speed);
};
