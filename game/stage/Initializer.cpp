/*
 * Loads the test level in the background and, when asked, puts a player into it. Releasing Escape
 * and calling Initialize both start the LoadLevel coroutine, which keeps its operation in asyncOp,
 * where getProgress reads it, and waits frame by frame until the load is done.
 */
#include "game/stage/Initializer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Resources.h"
#include "game/data/ManagerLifetime.h"
#include "game/data/Utils1.h"

void Initializer::bind(engine::ClassInfo<Initializer>& c) {
    c.method("Initialize", &Initializer::Initialize).method("LoadLevel", &Initializer::LoadLevel);
}

void Initializer::awake() {
    ManagerLifetime::keepFirst(isCreated, this);
}

void Initializer::update() {
    if (engine::Input::getKeyUp(engine::KeyCode::Escape)) startCoroutine(LoadLevel(0));
}

void Initializer::Initialize() {
    startCoroutine(LoadLevel(1));
}

// levelNo does not choose a level: 0 and 1 both load kTestLevel, and 1 also places a player
// afterwards.
engine::Routine Initializer::LoadLevel(int levelNo) {
    asyncOp = engine::SceneManager::loadSceneAsync(kTestLevel);
    Utils1::CLog(">> ", "Loading...\t\t~Fenwold", "yellow");
    while (!asyncOp->isDone()) co_await engine::nextFrame();
    Utils1::CLog("* ", "Level loaded.\t\t~Fenwold", "green");
    // Must stay behind the wait, since the spawn points are looked up by tag and arrive with the
    // level.
    if (levelNo == 1) createPlayer();
}

float Initializer::getProgress() const {
    return asyncOp ? asyncOp->progress() : 0.f;
}

void Initializer::createPlayer() {
    auto points = engine::GameObject::findGameObjectsWithTag("SpawnPoint");
    if (points.empty()) {
        engine::Log::warning("Initializer :: createPlayer : no object tagged SpawnPoint");
        return;
    }
    // With 3 points the index is 0, 1 or 2.
    engine::Transform* at =
        points[size_t(engine::Random::range(0, int(points.size())))]->transform();
    engine::TemplateRef player = engine::Resources::loadTemplate(kPlayerTemplate);
    if (!player) return;
    engine::GameObject* copy = engine::instantiate(player, at->position(), at->rotation());
    Utils1::CLog("* ", "Player has been initialized.\t~Fenwold", "green");
    // The renderer set-up belongs to the player's own code.
    if (copy) copy->sendMessage("SetupRenderer");
}
