#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

// The splash screen's start-up steps. The scene's own timeline calls them, in its order and at
// its times: setLanguage, callToCheckLocally (the mission file into the mission reader) and
// loadScene (on to the menu). The first one made survives scene loads; later ones remove their
// object.
class SplashLoadingManager : public engine::Behaviour {
public:
    static inline bool isCreated = false;

    bool checkFromLocalRepo = false;
    // The progress bar, when the scene has one.
    engine::Ref<engine::Slider> loadingSlider;

    static void bind(engine::ClassInfo<SplashLoadingManager>& c);

    // The language stored as "Language" (written as "English" when missing) becomes current.
    void setLanguage();
    // Reads the resource "MissionsMeta/Missions" into the mission reader, unless it already
    // holds missions.
    void callToCheckLocally();
    // Fills the bar and loads "MainMenuNew", unless "MainMenu" is the scene loaded.
    void loadScene();

    void start() override;

protected:
    void awake() override;
};
