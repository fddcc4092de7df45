/*
 * Shows a half-full loading bar, then two seconds later fills it and switches to the menu scene;
 * the bar marks these two moments, not real loading progress.
 */
#include "game/stage/SplashSceneLoader.h"

#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"

void SplashSceneLoader::bind(engine::ClassInfo<SplashSceneLoader>& c) {
    c.field("loadingSlider", &SplashSceneLoader::loadingSlider)
        .field("test", &SplashSceneLoader::test)
        .method("LoadGame", &SplashSceneLoader::LoadGame);
}

void SplashSceneLoader::start() {
    if (loadingSlider) loadingSlider->setValue(0.5f);
    invoke("LoadGame", 2);
}

void SplashSceneLoader::LoadGame() {
    if (loadingSlider) loadingSlider->setValue(1);
    engine::Scene* active = engine::SceneManager::getActiveScene();
    // Loading the scene that is already active would only restart it.
    if (active && active->name() == kMenuScene) return;
    engine::SceneManager::loadScene(kMenuScene);
}
