#include "game/stage/SceneLoader.h"

#include "engine/core/Log.h"

void SceneLoader::bind(engine::ClassInfo<SceneLoader>& c) {
    c.field("objsToDelete", &SceneLoader::objsToDelete);
}

void SceneLoader::start() {
    startCoroutine(loadInBackground(), "loadInBackground");
}

engine::Routine SceneLoader::loadInBackground() {
    co_await engine::seconds(0.2f);
    async = engine::SceneManager::loadSceneAsync(kSceneName, engine::LoadSceneMode::Additive);
    // A scene that is not in the build ends its load at once with progress 0; waiting for 1
    // would wait for ever, so the placeholders stay and the loader stops.
    while (!async->isDone()) co_await engine::nextFrame();
    if (async->progress() < 1) {
        engine::Log::warning(std::string("SceneLoader :: loadInBackground : scene ") + kSceneName +
                             " did not load");
        co_return;
    }
    for (auto& placeholder : objsToDelete) {
        if (placeholder) engine::destroy(placeholder.get());
    }
    gameObject()->setActive(false);
}
