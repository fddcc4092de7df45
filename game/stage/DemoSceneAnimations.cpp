#include "game/stage/DemoSceneAnimations.h"

#include "engine/core/GameObject.h"

void DemoSceneAnimations::bind(engine::ClassInfo<DemoSceneAnimations>& c) {
    c.field("LevelComplete", &DemoSceneAnimations::LevelComplete)
        .field("objective", &DemoSceneAnimations::objective)
        .field("gift", &DemoSceneAnimations::gift)
        .method("OnButtonClick", &DemoSceneAnimations::OnButtonClick);
}

void DemoSceneAnimations::OnButtonClick(const std::string& doAction) {
    if (doAction == "LevelComplete") {
        if (!LevelComplete) return;
        LevelComplete->setActive(true);
        // Asks the panel's components to run their creation step again; dropped when none
        // binds it, as the screens of this game do not.
        LevelComplete->sendMessage("Awake");
    } else if (doAction == "objective") {
        if (objective) objective->setActive(true);
    } else if (doAction == "gift") {
        if (gift) gift->setActive(true);
    }
}
