#include "game/stage/LoadingGameUI.h"

#include "engine/core/Time.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"

void LoadingGameUI::bind(engine::ClassInfo<LoadingGameUI>& c) {
    c.field("loadingBar", &LoadingGameUI::loadingBar)
        .field("screenName", &LoadingGameUI::screenName)
        .field("screenTime", &LoadingGameUI::screenTime)
        .field("deltaTime", &LoadingGameUI::deltaTime)
        .field("startTime", &LoadingGameUI::startTime);
}

void LoadingGameUI::start() {
    startTime = engine::Time::time();
    setFill(0.05f);
    startCoroutine(setLanguageSoon(), "setLanguageSoon");
}

void LoadingGameUI::update() {
    deltaTime += (engine::Time::deltaTime() - deltaTime) * 0.1f;
    // A time of 0 or less never enters the division: the bar is simply full.
    if (screenTime > engine::Time::time() - startTime) {
        setFill(fill() + deltaTime / screenTime);
        return;
    }
    setFill(1);
    // Asked once: the switch happens at the end of this frame, and a missing menu scene
    // would otherwise be asked for (and logged) every frame.
    if (screenName == "Loading" && !menuRequested_) {
        menuRequested_ = true;
        engine::SceneManager::loadScene(kMenuScene);
    }
}

void LoadingGameUI::onDisable() {
    setFill(0);
}

void LoadingGameUI::applyStoredLanguage() {
    std::string language = "English";
    if (engine::Prefs::hasKey("Language")) {
        language = engine::Prefs::getString("Language", "English");
    } else {
        engine::Prefs::setString("Language", language);
    }
    engine::Localization::setLanguage(language);
}

engine::Routine LoadingGameUI::setLanguageSoon() {
    co_await engine::seconds(0.5f);
    if (screenName == "Loading") applyStoredLanguage();
}

void LoadingGameUI::setFill(float amount) {
    if (loadingBar) loadingBar->setFillAmount(amount);
}

float LoadingGameUI::fill() const {
    return loadingBar ? loadingBar->fillAmount() : 0.f;
}
