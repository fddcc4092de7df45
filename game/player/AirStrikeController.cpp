/*
 * Registers itself with the GameController on waking, then runs each strike as a timed chain.
 * ShowAirstrike checks the cooldown, the bridge object and the wallet, takes the payment and
 * messages the bridge; EffectEnemies follows 0.5 s later and starts the killEnemies routine, which
 * counts the objects tagged "Enemy" and logs them. The cooldown rests on airstrikeTime alone, the
 * scaffold between start and ShowAirstrike.
 */
#include "game/player/AirStrikeController.h"

#include "engine/core/RefField.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/hud/NamedCalls.h"

void AirStrikeController::bind(engine::ClassInfo<AirStrikeController>& c) {
    c.field("blast", &AirStrikeController::blast)
        .field("targets", &AirStrikeController::targets)
        .field("airstrikeTime", &AirStrikeController::airstrikeTime)
        .method("ShowAirstrike", &AirStrikeController::ShowAirstrike)
        .method("EffectEnemies", &AirStrikeController::EffectEnemies)
        .method("killEnemies", &AirStrikeController::killEnemies);
}

// The strike sits with its level organiser, which is shown only for the stage being played,
// so waking here is the stage start.
void AirStrikeController::awake() {
    GameController::Instance()->airStrikeController = engine::Ref<AirStrikeController>(this);
}

void AirStrikeController::start() {
    // Set back by the whole cooldown so that the first strike is ready at once: a start at 10 s
    // stores 8, and 10 - 8 is not below 2.
    airstrikeTime = engine::Time::time() - 2;
}

void AirStrikeController::ShowAirstrike() {
    float now = engine::Time::time();
    if (now - airstrikeTime < 2) {
        engine::Log::info("AirStrike ::  returned already effected");
        return;
    }
    // The strike object lives on the ammunition bridge: without one the strike would be paid
    // for and never seen.
    engine::GameObject* bridge = NamedCalls::findWith("WeaponAmmoManagerCS");
    StoreManager* wallet = GameController::Instance()->storeManager.get();
    if (!bridge || !wallet) {
        engine::Log::info("AirStrike :: ShowAirstrike : no strike object or wallet in the scene");
        return;
    }
    // Payment and time stamp come only after every check has passed, so a refused call costs
    // nothing and does not start the cooldown.
    wallet->GiveAirStrike(-1);
    airstrikeTime = now;
    bridge->sendMessage("enablePoison");
    // Called by name, so the string must match the one registered in bind.
    invoke("EffectEnemies", 0.5f);
}

void AirStrikeController::EffectEnemies() {
    startCoroutine(killEnemies(), "killEnemies");
}

engine::Routine AirStrikeController::killEnemies() {
    co_await engine::seconds(1);
    // The list is taken once, about 1.5 s after the strike was called, so enemies that appear
    // during the loop are not counted. The loop then waits 0.05 s per entry: 20 enemies take about
    // a second.
    std::vector<engine::GameObject*> enemies = engine::GameObject::findGameObjectsWithTag("Enemy");
    std::string count = std::to_string(enemies.size());
    engine::Log::info("enemyLists .count " + count);
    for (size_t i = 0; i < enemies.size(); ++i) {
        engine::Log::info("enemyLists .name " + count);
        co_await engine::seconds(0.05f);
    }
}
