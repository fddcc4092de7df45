/*
 * Takes the player from the menu to the gameplay scene: LoadScene() asks the menu for its loading
 * screen first, then LoadNextScene() requests the scene.
 */
#include "game/stage/LoadingGamePlay.h"

#include "engine/scene/SceneManager.h"
#include "game/stage/NamedComponents.h"

void LoadingGamePlay::bind(engine::ClassInfo<LoadingGamePlay>& c) {
    c.field("loadingSlider", &LoadingGamePlay::loadingSlider)
        .field("check", &LoadingGamePlay::check)
        .method("LoadScene", &LoadingGamePlay::LoadScene)
        .method("LoadNextScene", &LoadingGamePlay::LoadNextScene)
        .method("loadGamePlay", &LoadingGamePlay::loadGamePlay);
}

void LoadingGamePlay::LoadScene() {
    // The menu's screen switcher lives in the menu's own code; it is reached by name.
    NamedComponents::callOn("UIScreensHandler", "setScreen", kLoadingScreen,
                            "LoadingGamePlay :: LoadScene");
    // The result of the call above is ignored, so the stage is still requested when no screen
    // switcher is found.
    LoadNextScene();
}

void LoadingGamePlay::LoadNextScene() {
    engine::SceneManager::loadScene(kGamePlayScene);
}

engine::Routine LoadingGamePlay::loadGamePlay() {
    co_await engine::seconds(0.1f);
}
