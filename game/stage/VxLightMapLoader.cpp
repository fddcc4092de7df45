/*
 * Adds an extra scene when it starts and then switches its own object off. LoadLightMap is a
 * separate coroutine that installs one level's lightmaps.
 */
#include "game/stage/VxLightMapLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/stage/SceneLightmaps.h"

void VxLightMapLoader::bind(engine::ClassInfo<VxLightMapLoader>& c) {
    c.field("data", &VxLightMapLoader::data)
        .method("LoadLightMap", &VxLightMapLoader::LoadLightMap);
}

void VxLightMapLoader::start() {
    engine::SceneManager::loadScene(kSceneName, engine::LoadSceneMode::Additive);
    gameObject()->setActive(false);
}

engine::Routine VxLightMapLoader::LoadLightMap(int index) {
    co_await engine::seconds(0.1f);
    engine::Log::info("Coming");
    // The active scene is read after the wait, so a change during those 0.1 s counts.
    SceneLightmaps::install(engine::SceneManager::getActiveScene(),
                            SceneLightmaps::forLevel(index));
}
