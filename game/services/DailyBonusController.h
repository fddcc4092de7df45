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
    // A spin is under way (the pointer still turning, or cut off by hiding the wheel).
    bool spinning() const { return spinning_; }
    // Stops a spin at once with the pointer on the chosen slot; the prize is still `id`.
    void settle();

private:
    engine::Routine rotate(float start, float target, float speed);
    bool spinning_ = false;
    float current_ = 0, target_ = 0;
};
