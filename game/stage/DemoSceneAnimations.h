#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/RefField.h"

// Buttons of a demonstration scene that show its stage-complete, objective and gift panels.
class DemoSceneAnimations : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> LevelComplete;
    engine::Ref<engine::GameObject> objective;
    engine::Ref<engine::GameObject> gift;

    static void bind(engine::ClassInfo<DemoSceneAnimations>& c);

    void OnButtonClick(const std::string& doAction);
};
