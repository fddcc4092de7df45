#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/RefField.h"
#include "engine/ui/Image.h"
#include "game/stage/Initializer.h"

// The test level's menu: a start button and a bar that follows the level's load.
class MenuHandler : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MainMenuObj;  // carried by the scene
    engine::Ref<engine::Image> filler;
    engine::Ref<Initializer> Init;

    static void bind(engine::ClassInfo<MenuHandler>& c);

    void update() override;
    void StartController();
};
