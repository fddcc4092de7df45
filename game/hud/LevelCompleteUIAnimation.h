#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// Part of the stage-complete screen: shows its two particle effects a moment after it opens.
class LevelCompleteUIAnimation : public engine::Behaviour {
public:
    int animation_value = 0;
    engine::Ref<engine::GameObject> Lvltitle, LvlPanel;
    std::vector<engine::Ref<engine::GameObject>> particles;

    static void bind(engine::ClassInfo<LevelCompleteUIAnimation>& c);
    void OnCrossClick();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine play();
};
