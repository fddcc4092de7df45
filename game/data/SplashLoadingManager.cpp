#include "game/data/SplashLoadingManager.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/data/ManagerLifetime.h"
#include "game/data/MissionFileError.h"
#include "game/data/MissionReader.h"

void SplashLoadingManager::bind(engine::ClassInfo<SplashLoadingManager>& c) {
    c.field("checkFromLocalRepo", &SplashLoadingManager::checkFromLocalRepo)
        .field("loadingSlider", &SplashLoadingManager::loadingSlider)
        .method("setLanguage", &SplashLoadingManager::setLanguage)
        .method("callToCheckLocally", &SplashLoadingManager::callToCheckLocally)
        .method("loadScene", &SplashLoadingManager::loadScene);
}

void SplashLoadingManager::awake() {
    ManagerLifetime::keepFirst(isCreated, this);
}

void SplashLoadingManager::start() {
    if (checkFromLocalRepo && loadingSlider) loadingSlider->setValue(0.5f);
}

void SplashLoadingManager::setLanguage() {
    std::string language = "English";
    if (engine::Prefs::hasKey("Language")) {
        language = engine::Prefs::getString("Language", "English");
    } else {
        // Stores the default, so the next start finds the key and reads it back.
        engine::Prefs::setString("Language", language);
    }
    engine::Localization::setLanguage(language);
}

void SplashLoadingManager::callToCheckLocally() {
    // The updater before us read an update's missions (or this same file, offline): a second
    // read would only append missions behind them.
    if (!Singleton<MissionReader>::Instance()->missionsList.empty()) return;
    std::optional<std::string> text = engine::Resources::loadText("MissionsMeta/Missions");
    if (!text) {
        engine::Log::error("SplashLoadingManager :: callToCheckLocally : no mission file");
        return;
    }
    try {
        Singleton<MissionReader>::Instance()->ReadFromResources(*text,
                                                                "resource MissionsMeta/Missions");
    } catch (const MissionFileError&) {
        // The reader has logged where it stopped; the game goes on with what was read.
    }
}

void SplashLoadingManager::loadScene() {
    if (loadingSlider) loadingSlider->setValue(1);
    engine::Scene* loaded = engine::SceneManager::getActiveScene();
    if (loaded && loaded->name() == "MainMenu") return;
    engine::SceneManager::loadScene("MainMenuNew");
}
