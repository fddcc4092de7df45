#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/RefField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

// The splash of the other menu scene: a half-full bar, then that menu two seconds later.
class SplashSceneLoader : public engine::Behaviour {
public:
    static constexpr const char* kMenuScene = "MenuPlowmark";

    engine::Ref<engine::Slider> loadingSlider;
    bool test = false;  // carried by the scene

    static void bind(engine::ClassInfo<SplashSceneLoader>& c);

    void start() override;
    void LoadGame();
};
