#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/RefField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

// The store's start button: shows the menu's loading screen and loads the stage's scene.
class LoadingGamePlay : public engine::Behaviour {
public:
    static constexpr int kLoadingScreen = 5;
    static constexpr const char* kGamePlayScene = "GamePlayNewFPS";

    engine::Ref<engine::Slider> loadingSlider;  // carried by the scene
    bool check = false;                         // carried by the scene

    static void bind(engine::ClassInfo<LoadingGamePlay>& c);

    void LoadScene();
    void LoadNextScene();
    engine::Routine loadGamePlay();
};
