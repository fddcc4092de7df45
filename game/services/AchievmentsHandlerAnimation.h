#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// A decorative achievements panel that shows its effect after a short timed sequence.
class AchievmentsHandlerAnimation : public engine::Behaviour {
public:
    int anim_value = 0;
    std::vector<engine::Ref<engine::GameObject>> effect;  // [0] is shown
    engine::Ref<engine::GameObject> ach_Panel;

    static void bind(engine::ClassInfo<AchievmentsHandlerAnimation>& c);

    void OnCrossClick();

protected:
    void onEnable() override;

private:
    engine::Routine play();
    void showEffect();
};
