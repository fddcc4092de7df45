#pragma once
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/RefField.h"
#include "game/stage/LevelOrganiser.h"

// The location cut-scene of a stage, on its level organiser's object: a character walks the
// cleared location's first path while a camera watches it.
class LevelCameraAnimationController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> listOfObjects;  // [0] the character
    engine::Ref<engine::GameObject> cam;
    engine::Ref<LevelOrganiser> refLevelOrganiser;
    int id = 0;  // carried by the scene

    static void bind(engine::ClassInfo<LevelCameraAnimationController>& c);

    void setAnimation();
    void animationComplete();

protected:
    void awake() override;

private:
    engine::GameObject* character() const;
    engine::GameObject* clearedLocationPath() const;
};
