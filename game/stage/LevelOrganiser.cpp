/*
 * Releases a stage's enemies in waves, location by location. awake picks the current location;
 * InitEnemies and later ManageAndGenerateWaves calls then compare its kills with each kind's next
 * threshold. A reached threshold starts that kind's coroutine, which spawns from copied slot
 * records, advances currentWave and calls endWave. endWave looks at the thresholds again if a
 * request came in meanwhile. The kinds run side by side, and the spawning_ and requested_ flags
 * keep each kind to one wave at a time.
 */
#include "game/stage/LevelOrganiser.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "game/data/GameController.h"
#include "game/data/Stage.h"
#include "game/stage/EnemySpawn.h"
#include "game/stage/EnemyTemplatePath.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/KillTally.h"
#include "game/stage/SoundController.h"
#include "game/stage/StageFind.h"
#include "game/stage/StagePlayerRegistry.h"

using engine::Log;

namespace {

using Records = std::vector<std::unique_ptr<EnemyMeta>>;
using PathOf = std::optional<std::string> (*)(std::string_view);

// Fresh working copies of spawn slots; a slot that is gone stays as a gap, so indexes keep
// matching the slot list.
Records copies(const std::vector<engine::Ref<EnemyMeta>>& slots) {
    Records out;
    for (const auto& slot : slots) {
        std::unique_ptr<EnemyMeta> copy;
        if (slot) {
            copy = std::make_unique<EnemyMeta>();
            // The copy lets a wave erase records as it uses them while the location's own slot
            // list stays whole for later waves.
            copy->CopyCOnstructor(*slot);
        }
        out.push_back(std::move(copy));
    }
    return out;
}

void spawnOne(const Records& working, int i, EnemyLevelMeta& k, PathOf path, bool vehicle) {
    const EnemyMeta* record = working[size_t(i)].get();
    // A gap or a failed creation leaves generatedCount alone, so the count holds only enemies that
    // were really created.
    if (record && EnemySpawn::create(path(record->modelId), *record, i, vehicle))
        ++k.generatedCount;
}

// Up to n records drawn at random, each used once.
void spawnDrawn(Records& working, int n, EnemyLevelMeta& k, PathOf path, bool vehicle) {
    // A drawn gap still uses up one of the n draws, and a list shorter than n ends the wave early:
    // n = 5 with 3 records makes at most 3 enemies.
    for (int s = 0; s < n && !working.empty(); ++s) {
        const int i = engine::Random::range(0, int(working.size()));
        spawnOne(working, i, k, path, vehicle);
        working.erase(working.begin() + i);
    }
}

void battleVoice(int id) {
    if (SoundController* sound = GameController::Instance()->soundController.get()) {
        sound->playVoice(id, nullptr);
    }
}

void setAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& go : objects) {
        if (go) go->setActive(active);
    }
}

}  // namespace

void LevelOrganiser::bind(engine::ClassInfo<LevelOrganiser>& c) {
    c.field("isIntroNeeded", &LevelOrganiser::isIntroNeeded)
        .field("protectAnimals", &LevelOrganiser::protectAnimals)
        .field("controllerId", &LevelOrganiser::controllerId)
        .field("isControllerMoveable", &LevelOrganiser::isControllerMoveable)
        .field("levelTime", &LevelOrganiser::levelTime)
        .field("levelDescription", &LevelOrganiser::levelDescription)
        .field("levelFailedStrings", &LevelOrganiser::levelFailedStrings)
        .field("airStrikeController", &LevelOrganiser::airStrikeController)
        .field("locationWavesMeta", &LevelOrganiser::locationWavesMeta)
        .field("initialMissilesCount", &LevelOrganiser::initialMissilesCount)
        .field("gun", &LevelOrganiser::gun)
        .field("chunksToDisable", &LevelOrganiser::chunksToDisable)
        .field("chunksToEnable", &LevelOrganiser::chunksToEnable)
        .field("IntroScene", &LevelOrganiser::IntroScene)
        .field("playerSpawningPoints", &LevelOrganiser::playerSpawningPoints)
        .field("controllerPositions", &LevelOrganiser::controllerPositions)
        .field("playerCopterPos", &LevelOrganiser::playerCopterPos)
        .field("playerPositionsArray", &LevelOrganiser::playerPositionsArray)
        .field("playerPosIndex", &LevelOrganiser::playerPosIndex);
    // These strings are the keys for calls by name, as with invoke or sendMessage, so renaming a
    // method must not change its string unless the callers change too.
    c.method("InitEnemies", &LevelOrganiser::InitEnemies)
        .method("ManageAndGenerateWaves", &LevelOrganiser::ManageAndGenerateWaves)
        .method("UpdateCurrentLocation", &LevelOrganiser::UpdateCurrentLocation)
        .method("SetPlayerPosition", &LevelOrganiser::SetPlayerPosition)
        .method("setPosAferTime", &LevelOrganiser::setPosAferTime);
}

void LevelOrganiser::awake() {
    allController = StageFind::component(StageFind::inScenes<StagePlayerRegistry>());
    for (auto& location : locationWavesMeta.locationsMeta) location.InitFillIndexes();
    // With no locations currentLocationMeta stays null, which the methods below check before use.
    if (locationWavesMeta.totalLocations > 0) {
        currentLocationMeta = locationWavesMeta.getCurrentLocationMeta();
    }
}

void LevelOrganiser::start() {
    // Replaces whatever list the scene carried. A list from setMetaFromJson lasts only if that
    // call comes after this one.
    levelFailedStrings = {"You Lost. Try to use MediPacks"};
}

void LevelOrganiser::onDisable() {
    // Hiding the organiser ends its wave sequences; none is spawning any more.
    for (int kind = 0; kind < kKinds; ++kind) spawning_[kind] = requested_[kind] = false;
    // The soldier queue is cleared with the flags, or a wave started after the organiser is shown
    // again would count old requests. An interrupted wave never reached its ++currentWave, so the
    // same wave is the next one considered.
    isInQueue = false;
    inQueueCount = 0;
}

StagePlayerRegistry* LevelOrganiser::registry() const {
    // Gives null when awake found no registry, so callers test the result.
    return dynamic_cast<StagePlayerRegistry*>(allController.get());
}

bool LevelOrganiser::isSpawning(int kind) const {
    return kind >= 0 && kind < kKinds && spawning_[kind];
}

void LevelOrganiser::InitEnemies() {
    // With no kills yet, this releases just the waves whose threshold is 0.
    ManageAndGenerateWaves();
    if (StagePlayerRegistry* players = registry())
        players->setInitialMissiles(initialMissilesCount);
    setAll(chunksToDisable, false);
    setAll(chunksToEnable, true);
}

int LevelOrganiser::killsOf(Kind kind) const {
    GameSceneController* stage = GameController::Instance()->gameSceneController.get();
    if (!stage || !stage->missionLocationProgress) return 0;
    MissionLocationTask& progress = *stage->missionLocationProgress;
    // The kills come from the progress record's currentLocation, while the thresholds come from
    // currentLocationMeta. The two are advanced separately and must name the same location, or one
    // location's kills would release another's waves.
    const SingleLocationTask* kills = progress.getLocationWithIndex(progress.currentLocation);
    if (!kills) return 0;
    // Tanks and helicopters both get the pooled vehicle count: 1 tank and 2 helicopters killed
    // give 3 for either kind's threshold.
    return kind == kSoldiers ? KillTally::count(*kills, KillTally::kSoldier)
                             : KillTally::vehicles(*kills);
}

void LevelOrganiser::ManageAndGenerateWaves() {
    SingleLocationWaveMeta* location = currentLocationMeta;
    if (!location) {
        Log::info("Level Organiser :: ManageAndGenerateWaves : currentLocationMeta is null");
        return;
    }
    // A location that has generated exactly totalCount still passes here; each kind's own
    // enemiesCount is checked in canRelease.
    if (locationWavesMeta.currentLocationId > locationWavesMeta.totalLocations ||
        location->isLocationCleared ||
        location->GetGeneratedEnemiesCountInThisLocation() > location->totalCount) {
        return;
    }
    requestWave(kSoldiers, location->soldierEnemiesMeta, killsOf(kSoldiers));
    requestWave(kTanks, location->tankParams, killsOf(kTanks));
    requestWave(kHelicopters, location->HeliParams, killsOf(kHelicopters));
}

// A wave comes once the kills have reached its threshold (a passed threshold still counts:
// kills reported while the stage waits are not lost) and when every table has its entry.
bool LevelOrganiser::canRelease(Kind kind, const EnemyLevelMeta& k, int kills) const {
    if (k.generatedCount >= k.enemiesCount || k.currentWave < 0) return false;
    const size_t wave = size_t(k.currentWave);
    if (wave >= k.waveGenerationAtCount.size() || wave >= k.enemiesCountInWave.size()) return false;
    // Tanks are exempt because tankWave draws from the kind's single wavesMeta list, not from a
    // list per wave.
    if (kind != kTanks && wave >= k.perWaveMeta.size()) return false;
    // With thresholds {0, 5} and currentWave 1, 4 kills hold the wave back and 7 release it.
    return kills >= k.waveGenerationAtCount[wave];
}

void LevelOrganiser::requestWave(Kind kind, EnemyLevelMeta& k, int kills) {
    if (spawning_[kind]) {
        // Looked at again when the running wave has spawned; never started twice.
        requested_[kind] = true;
        if (kind == kSoldiers) ++inQueueCount;
        return;
    }
    // On an inactive organiser spawning_ must stay false, since no coroutine would run to clear it
    // and the kind would be blocked.
    if (!canRelease(kind, k, kills) || !gameObject()->activeInHierarchy()) return;
    // Set before the coroutine starts, so that a request arriving during its waits is noted above
    // instead of starting the same wave again.
    spawning_[kind] = true;
    if (kind == kSoldiers) {
        ++inQueueCount;
        startCoroutine(soldierWave(k), "soldierWave");
    } else if (kind == kTanks) {
        startCoroutine(tankWave(k), "tankWave");
    } else {
        startCoroutine(helicopterWave(k), "helicopterWave");
    }
}

void LevelOrganiser::endWave(Kind kind) {
    // Must be cleared before the call below, or requestWave would only note the request again and
    // start nothing.
    spawning_[kind] = false;
    bool again = std::exchange(requested_[kind], false);
    if (kind == kSoldiers) {
        // The running wave counts as 1 and each request during it adds 1. However many came in,
        // they lead to one new look: a wave plus two requests makes 3, then the count returns to
        // 0.
        again = again || --inQueueCount > 0;
        inQueueCount = 0;
        isInQueue = false;
    }
    if (again) ManageAndGenerateWaves();
}

engine::Routine LevelOrganiser::soldierWave(EnemyLevelMeta& k) {
    // k is bound to the location the wave began in. UpdateCurrentLocation only moves the pointer,
    // so a running wave finishes with its own location's data.
    isInQueue = true;
    const size_t wave = size_t(k.currentWave);
    Records working = copies(k.perWaveMeta[wave].wavesMeta);
    // The opening wave comes without a battle voice.
    if (k.currentWave != 0) battleVoice(engine::Random::range(0, 10));
    co_await engine::seconds(0.03f);
    spawnDrawn(working, k.enemiesCountInWave[wave], k, &EnemyTemplatePath::soldier, false);
    // Has to precede endWave, which may release the next wave at once and reads currentWave to
    // choose it.
    ++k.currentWave;
    working.clear();
    endWave(kSoldiers);
}

engine::Routine LevelOrganiser::helicopterWave(EnemyLevelMeta& k) {
    const size_t wave = size_t(k.currentWave);
    Records working = copies(k.perWaveMeta[wave].wavesMeta);
    co_await engine::seconds(0.05f);
    spawnDrawn(working, k.enemiesCountInWave[wave], k, &EnemyTemplatePath::helicopter, true);
    ++k.currentWave;
    working.clear();
    endWave(kHelicopters);
}

// The first tank wave uses each slot once; later ones draw from every slot and prefer those
// not taken yet.
engine::Routine LevelOrganiser::tankWave(EnemyLevelMeta& k) {
    const bool first = k.currentWave == 0;
    const int n = k.enemiesCountInWave[size_t(k.currentWave)];
    Records working = copies(k.wavesMeta);
    co_await engine::seconds(0.1f);
    for (int s = 0; s < n && !working.empty(); ++s) {
        const int size = int(working.size());
        const int i = first ? engine::Random::range(0, size) : drawTankSlot(k, size);
        spawnOne(working, i, k, &EnemyTemplatePath::tank, true);
        // Later waves keep the list whole so that i stays the slot's index, which
        // positionFillIndex is looked up by.
        if (first) {
            working.erase(working.begin() + i);
        } else if (size_t(i) < k.positionFillIndex.size()) {
            k.positionFillIndex[size_t(i)] = true;
        }
        // The pause follows the last tank too: a wave of 3 ends about 0.1 + 3 * 0.3 = 1 s after it
        // starts, and requests until then are only noted.
        co_await engine::seconds(0.3f);
    }
    ++k.currentWave;
    working.clear();
    endWave(kTanks);
}

int LevelOrganiser::drawTankSlot(const EnemyLevelMeta& k, int size) const {
    int i = 0;
    // The bounded number of draws ends the search even when every slot is taken; the last draw is
    // then returned, so a taken slot can be used again. A slot beyond the end of positionFillIndex
    // counts as free.
    for (int draw = 0; draw < 11; ++draw) {
        i = engine::Random::range(0, size);
        if (size_t(i) >= k.positionFillIndex.size() || !k.positionFillIndex[size_t(i)]) return i;
    }
    return i;
}

void LevelOrganiser::UpdateCurrentLocation() {
    // Past the last location the pointer becomes null, and ManageAndGenerateWaves then only logs.
    ++locationWavesMeta.currentLocationId;
    currentLocationMeta = locationWavesMeta.getCurrentLocationMeta();
}

void LevelOrganiser::SetPlayerPosition() {
    StagePlayerRegistry* players = registry();
    engine::Transform* start = currentLocationMeta
                                   ? currentLocationMeta->playerLevelMeta.GetStartPositionOnIndex(0)
                                   : nullptr;
    if (!players || !start) {
        Log::warning("Level Organiser :: SetPlayerPosition : no player registry or start point");
        return;
    }
    players->setControllerPosition(start, controllerId);
    engine::GameObject* player = players->currentControllerObject();
    engine::GameObject* path = currentLocationMeta->playerLevelMeta.GetPathOnIndex(0);
    // The path is optional: without one the player is still placed, but gets no setPath message.
    if (player && path) player->sendMessage("setPath", engine::Ref<engine::GameObject>(path));
}

std::string LevelOrganiser::getRandomfailedString() const {
    // pick needs at least one entry, so an empty list is answered here with a fixed text.
    if (levelFailedStrings.empty()) return "Value Is Null";
    return engine::Random::pick(levelFailedStrings);
}

void LevelOrganiser::freeIndex(int id, int enemyType) {
    if (!currentLocationMeta || enemyType < 0 || enemyType > 2 || id < 0) return;
    EnemyLevelMeta& k = enemyType == 0   ? currentLocationMeta->soldierEnemiesMeta
                        : enemyType == 1 ? currentLocationMeta->tankParams
                                         : currentLocationMeta->HeliParams;
    // Undoes the mark tankWave sets, so that drawTankSlot prefers the slot again.
    if (size_t(id) < k.positionFillIndex.size()) k.positionFillIndex[size_t(id)] = false;
}

void LevelOrganiser::setRandomPlayerPosition(engine::Transform* t) {
    std::vector<engine::Transform*> points;
    for (const auto& p : playerSpawningPoints) {
        // Empty references are dropped first, so the random pick cannot land on one.
        if (p) points.push_back(p.get());
    }
    // Leaving here also skips the controller positions below.
    if (!t || points.empty()) return;
    engine::Transform* point = engine::Random::pick(points);
    // Local values are copied unconverted, so t lands on the point only if both have matching
    // parent frames.
    t->setLocalPosition(point->localPosition());
    t->setLocalRotation(point->localRotation());
    if (engine::GameObject* look = engine::GameObject::findWithTag("LookObject")) {
        look->transform()->setLocalPosition({0, 0.6f, 0});
    }
    const engine::Vec3 e = t->localEulerAngles();
    Log::info("rot (" + std::to_string(e.x) + ", " + std::to_string(e.y) + ", " +
              std::to_string(e.z) + ")");
    StagePlayerRegistry* players = registry();
    for (size_t i = 0; players && i < controllerPositions.size(); ++i) {
        // The list index is the controller id, so an empty entry is skipped without shifting the
        // ids after it.
        if (controllerPositions[i])
            players->setControllerPosition(controllerPositions[i].get(), int(i));
    }
}

void LevelOrganiser::setPosAferTime() {
    StagePlayerRegistry* players = registry();
    engine::GameObject* player = players ? players->currentControllerObject() : nullptr;
    // Without a current player or a helicopter position no message is sent.
    if (player && playerCopterPos) {
        player->sendMessage("SetHeliPos",
                            engine::Ref<engine::GameObject>(playerCopterPos->gameObject()));
    }
}

void LevelOrganiser::setMetaFromJson(const std::shared_ptr<Stage>& stage) {
    if (!stage) return;
    // Stored even when null, so an earlier stage's meta does not linger.
    refLevelOrganiserMeta = stage->levelOrganiserMeta;
    if (!refLevelOrganiserMeta) {
        Log::info("LevelOrganiserMeta meta is null");
        return;
    }
    const bool read = refLevelOrganiserMeta->shouldReadMeta;
    Log::info(std::string("LevelOrganiserMeta meta is coming ") + (read ? "True" : "False"));
    // When shouldReadMeta is false, the meta is kept but the failure texts stay as they were.
    if (read) levelFailedStrings = stage->levelFailedStrings;
}
