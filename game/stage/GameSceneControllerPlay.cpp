// The running stage in play: kill reports and locations cleared, the player's health and
// armour, the alerts, voices, badges and the flock's danger alert.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/GameController.h"
#include "game/stage/EventManager.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/KillTally.h"
#include "game/stage/LevelOrganiser.h"
#include "game/stage/PlayerDamage.h"
#include "game/stage/ScoreManager.h"
#include "game/stage/SoundController.h"
#include "game/stage/StageCameraShake.h"
#include "game/stage/StageFind.h"
#include "game/stage/StageHud.h"
#include "game/stage/StageLookups.h"
#include "game/stage/StagePlayerRegistry.h"
#include "game/stage/StagePopUps.h"

using engine::Log;
using namespace stagelookup;

namespace {

constexpr float kBloodHealth = 30;

}  // namespace

// ---- kill reports and locations --------------------------------------------------------------

void GameSceneController::IncrementEnemiesCountWithTypeNew(int type, int bodyId) {
    if (ScoreManager* score = GameController::Instance()->scoreManager.get()) {
        score->SetScores(type);
    }
    // The hunted animal reports 1 for a body hit and 2 for a head hit.
    const bool head = type == kAnimalKill ? bodyId == 2 : bodyId == 1;
    if (head) {
        ++totalHeadShots;
        ShowShotBadge("Head");
    }
    raiseKillCount(type);
    if (isGameOver || isGameCompleted || !isGameStarted || introInProgress) {
        Log::info("GameSceneController :: IncrementEnemiesCountWithTypeNew : type " +
                  std::to_string(type) + " counted outside play");
        return;
    }
    // Where the animals are to be kept safe, one shot by the player or taken by a predator
    // ends the stage, with no continue.
    if (currentLevelMeta && currentLevelMeta->protectAnimals &&
        (type == kAnimalKillByPlayer || type == kAnimalKillByAnimal)) {
        loseStage(type == kAnimalKillByPlayer ? LossCause::AnimalShot : LossCause::AnimalTaken);
        return;
    }
    if (engine::Random::range(0, 4) <= 1) {
        if (SoundController* s = sound()) s->playVoice(engine::Random::range(3, 14), nullptr);
    }
    if (currentLevelMeta) currentLevelMeta->ManageAndGenerateWaves();
    CheckGameProgressNew();
}

void GameSceneController::raiseKillCount(int type) {
    if (!missionLocationProgress) return;
    MissionLocationTask& progress = *missionLocationProgress;
    const int organiserLocation =
        currentLevelMeta ? currentLevelMeta->locationWavesMeta.currentLocationId : 0;
    SingleLocationTask* here = progress.getLocationWithIndex(progress.currentLocation);
    SingleLocationTask* there = progress.getLocationWithIndex(organiserLocation);
    if (type == kSoldierKill && here) ++here->listOfTask[KillTally::kSoldier];
    if (type == kTankKill && here) ++here->listOfTask[KillTally::kTank];
    if (type == kVehicleKill && there) ++there->listOfTask[KillTally::kHelicopter];
    if (type == kSpecialKill && there) ++there->specialObjectiveTask;
    if (type == kAnimalKill && there) ++there->huntedAnimals;
}

void GameSceneController::CheckGameProgressNew() {
    if (!missionLocationProgress || !missionLocationTasks) return;
    MissionLocationTask& progress = *missionLocationProgress;
    const bool locationDone = KillTally::currentLocationCleared(progress, *missionLocationTasks);
    const SingleLocationTask* here = progress.getLocationWithIndex(progress.currentLocation);
    const int current = here ? KillTally::kills(*here) : 0;
    const int total = currentLevelMeta ? currentLevelMeta->locationWavesMeta.totalLevelEnemies : 0;
    hud().setMissionStats(total > 0 ? float(current) / float(total) : 0.f);
    hud().setMissionStatsCount(current, total);
    if (!locationDone) return;
    const bool stageDone = KillTally::allCleared(progress, *missionLocationTasks);
    if (!stageDone) LocationCleared();
    // The log line reads as it always has ("GameSCeneController"): log readers match it.
    Log::info("GameSCeneController :: CheckGameProgressNew : Level Cleared ");
    if (stageDone && !isGameCompleted) {
        isGameCompleted = true;
        invoke("GameComplete", 2);
    }
}

// Once per cleared location: further kills within its 3 s find the location still cleared.
void GameSceneController::LocationCleared() {
    if (locationClearPending_) return;
    locationClearPending_ = true;
    startCoroutine(PerformLocationClearSpecificFunctionality(), "LocationCleared");
}

engine::Routine GameSceneController::PerformLocationClearSpecificFunctionality() {
    co_await engine::seconds(1);
    if (StagePopUps* p = popUps()) p->ShowPopUp("MediumPopUp", "Location Cleared", "", 2);
    co_await engine::seconds(2);
    LevelOrganiser* organiser = currentLevelMeta.get();
    if (organiser && organiser->currentLocationMeta &&
        organiser->currentLocationMeta->locationClearedAction != 0) {
        organiser->gameObject()->sendMessage("setAnimation");
    }
    // The next location's waves come from beyond the reach of the cleared one: the player rides
    // the cleared location's way on (its path 0) without his controls, which come back at its
    // end with him at the new start (PlayerMoveEnd). A controller that cannot ride is placed.
    const bool riding = MovePlayerAtStarting();
    if (riding) {
        movingOn_ = true;
        hud().DisabLeAllControls();
    }
    if (missionLocationProgress) missionLocationProgress->incrementCurrentLocation();
    if (organiser) organiser->UpdateCurrentLocation();
    locationClearPending_ = false;
    if (organiser && !riding && organiser->currentLocationMeta) organiser->SetPlayerPosition();
    if (organiser) organiser->ManageAndGenerateWaves();
}

// ---- the player's health ---------------------------------------------------------------------

void GameSceneController::SetPlayersHealth(float h) {
    if (isGameOver || isGameCompleted) return;
    PlayerGuard guard{PlayerHealth, armourHealth, isArmourSelected};
    const HitOutcome outcome = takeHit(guard, h);
    PlayerHealth = guard.health;
    armourHealth = guard.armour;
    isArmourSelected = guard.armourOn;
    switch (outcome) {
        case HitOutcome::ArmourHeld:
            hud().setArmourHealth(armourHealth);
            if (now() - lastShakeTime > 5) lastShakeTime = now();
            return;
        case HitOutcome::ArmourEnded:
            hud().setArmourHealth(0);
            hud().hideArmourBar();
            hud().ShowRunTimePopup("Armour Ended!!");
            return;
        case HitOutcome::Hurt:
        case HitOutcome::Killed:
            break;
    }
    if (PlayerHealth < 90) hud().showDamageEffect();
    // Badly hurt: the blood overlays come up (once a stage; they stay).
    if (PlayerHealth <= kBloodHealth) hud().showBloodEffect();
    if (outcome == HitOutcome::Killed) {
        hud().setHealth(0);
        loseStage(LossCause::Health);
        return;
    }
    hud().setHealth(PlayerHealth);
    if (now() - lastShakeTime > 5) shakeCamera();
}

void GameSceneController::shakeCamera() {
    StageCameraShake* shake = StageFind::inScenes<StageCameraShake>();
    if (!shake) return;
    if (engine::Component* c = StageFind::component(shake)) {
        if (auto* animator = c->gameObject()->getComponent<engine::Animator>()) {
            animator->setEnabled(false);
        }
    }
    shake->ShakeCamera(engine::Random::range(0.5f, 1.f), 0.5f);
    lastShakeTime = now();
}

void GameSceneController::RefillHealth() {
    PlayerHealth = 100;
    hud().setHealth(100);
}

void GameSceneController::healthCollectedIncrement() {
    RefillHealth();
}

void GameSceneController::showDamageEffect() {
    hud().showDamageEffect();
}

// ---- alerts, voices, badges, animals ---------------------------------------------------------

void GameSceneController::AlertEnemies() {
    canAlert = true;
    EventManager::BulletFired();
    invokeRepeating("PlayVoices", float(engine::Random::range(2, 6)), 6);
}

void GameSceneController::PlayVoices() {
    if (!isGameStarted || isGameOver || isGameCompleted) return;
    SoundController* s = sound();
    if (s) s->playVoice(engine::Random::range(0, 17), sceneControllerSource.get());
}

void GameSceneController::ShowShotBadge(const std::string& part) {
    Log::info("part " + part);
    if (part == "Head") {
        hud().showShotTypeText("+1 HeadShot !!!");
        if (SoundController* s = sound()) s->playHeadShotClip(sceneControllerSource.get());
    } else {
        hud().showShotTypeText("BodyShot !!!");
    }
}

void GameSceneController::AnimalPointed() {
    if (++animalInDangerCount > 0) hud().ShowDangerAlert();
}

void GameSceneController::AnimalInSafe() {
    if (--animalInDangerCount > 0) return;
    animalInDangerCount = 0;
    hud().HideDangerAlert();
}

void GameSceneController::PlayerMoveEnd() {
    hud().EnableCurrentControllerUI();
    if (!movingOn_) return;
    // At the way's end: squarely on the new location's start, facing its waves.
    movingOn_ = false;
    if (currentLevelMeta && currentLevelMeta->currentLocationMeta) {
        currentLevelMeta->SetPlayerPosition();
    }
}

void GameSceneController::endSpecificAnimationOperation() {
    if (currentLevelMeta) currentLevelMeta->gameObject()->sendMessage("animationComplete");
}
