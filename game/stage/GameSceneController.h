#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/MissionLocationTask.h"
#include "game/stage/StageStatus.h"

class LevelOrganiser;
class StageHud;

// Why a stage was lost, as `gameOverMode` holds it (the failure screens pick their text by it):
// health and time leave a continue, the others end the stage.
enum class LossCause {
    Health = 1,
    Time = 2,
    AnimalShot = 3,   // the player shot an animal he was to save
    AnimalTaken = 4,  // a predator took one
    Objectives = 5,
};

// The running stage: one per gameplay scene, registered as GameController.gameSceneController.
// It picks the stage's organiser and environment, runs the start-up timeline (environment at
// 1 s, first waves at 1.5 s, player at 2 s, briefing at 2.9 s from its first frame), starts
// play on the briefing tap, counts kill reports per location, runs the clock, takes the
// player's damage, and ends the stage in a win or in a loss with a continue window.
class GameSceneController : public engine::Behaviour, public StageStatus {
public:
    // Kill report types, as the tallies and the reports' bound method take them.
    static constexpr int kSoldierKill = int(KillKind::Soldier), kTankKill = int(KillKind::Tank),
                         kVehicleKill = int(KillKind::Vehicle), kAnimalKill = int(KillKind::Animal),
                         kSpecialKill = int(KillKind::Special),
                         kAnimalKillByPlayer = int(KillKind::AnimalByPlayer),
                         kAnimalKillByAnimal = int(KillKind::AnimalByAnimal);

    float startTime = 0;  // when the clock started (briefing tap); a continue shifts it
    float elapsedTime = 0;
    float remainingTime = 0;
    float totalTime = 300;         // the organiser's levelTime from the first frame
    bool isGameOver = false;       // lost, or waiting in the continue window
    bool isGameStarted = false;    // 0.3 s after the briefing tap; never cleared
    bool isGameCompleted = false;  // every location cleared
    bool isIntroNeeded = false;
    bool introInProgress = false;
    bool canAlert = false;
    float PlayerHealth = 100;
    int collectedPts = 0;
    engine::Ref<LevelOrganiser> currentLevelMeta;
    engine::Ref<engine::GameObject> camSwitcher;
    bool isArmourSelected = false;
    float armourHealth = 100;
    engine::Ref<engine::GameObject> DummyManager;
    engine::Ref<engine::GameObject> introSceneObject;
    float lastShakeTime = 0;
    int gameOverMode =
        int(LossCause::Health);  // a LossCause; an int, as the scene and the HUD read it
    int animalInDangerCount = 0;
    std::optional<MissionLocationTask> missionLocationProgress;  // kills per location
    std::optional<MissionLocationTask> missionLocationTasks;     // targets per location
    int selectedMission = 1, selectedlevel = 1;
    int totalEnemiesToKill = 1;
    engine::Ref<engine::Component> uiController;  // the HUD (a StageHud)
    int totalHeadShots = 0;
    engine::Ref<engine::AudioSource> playerCopterSource;
    engine::Ref<engine::AudioSource> sceneControllerSource;
    std::string sceneval;  // the environment scene
    // Scene fields the stage never reads.
    engine::AudioClipRef CompleteSound, FailedSound, playerHitSound;
    int forTestingLevels = 1, forTestingMissions = 1;
    std::vector<engine::Ref<engine::GameObject>> environments;
    int ifv = 0;

    static void bind(engine::ClassInfo<GameSceneController>& c);
    void awake() override;
    void update() override;

    // The HUD, or a stand-in that does nothing when the scene has none.
    StageHud& hud() const;

    // StageStatus.
    bool started() const override { return isGameStarted; }
    bool alerted() const override { return canAlert; }
    bool over() const override { return isGameOver; }
    bool completed() const override { return isGameCompleted; }
    void alert() override {
        if (!canAlert) AlertEnemies();
    }
    void markAlerted() override { canAlert = true; }
    void countKill(KillKind kind, int detail) override {
        IncrementEnemiesCountWithTypeNew(int(kind), detail);
    }
    void hurtPlayer(float amount) override { SetPlayersHealth(amount); }
    void playerArrived() override { PlayerMoveEnd(); }
    void animalPointed() override { AnimalPointed(); }
    void animalSafe() override { AnimalInSafe(); }
    void showShotBadge(const std::string& part) override { ShowShotBadge(part); }

    // Start-up (the briefing tap, the intro's end, and the steps of the timeline).
    void startGame();
    void skipIntro();
    void setPlayer();
    void setGunsParameters();
    void showIntro();
    void setLightMapToLoadedScene();
    void DestroyIntroScene();
    void startTouches();
    // Rides the current controller along path 0 of the current location; false when it cannot
    // ride (no controller, path or path listener).
    bool MovePlayerAtStarting();
    engine::Routine SetInitialParameters();
    engine::Routine PlayStartVoices();
    engine::Routine checkTutorial();
    engine::Routine LoadEnvironmentScene();

    // Play.
    void IncrementEnemiesCountWithTypeNew(int type, int bodyId);
    void SetPlayersHealth(float h);
    void RefillHealth();
    // Puts on armour `armourIndex` (the HUD's armour button): worn, at its full points, also
    // when an armour worn earlier in the stage was used up. Returns the points.
    float wearArmour(int armourIndex);
    void healthCollectedIncrement();
    void AlertEnemies();
    void PlayVoices();
    void ShowShotBadge(const std::string& part);
    void AnimalPointed();
    void AnimalInSafe();
    void PlayerMoveEnd();
    void endSpecificAnimationOperation();
    void showTime();
    void LocationCleared();
    void addCoins(int n) { collectedPts += n; }
    void StartRecording() {}
    void StopRecording() {}
    void showDamageEffect();
    void showRetryScreenWithMode();
    bool canShowRetryOption() const { return true; }

    // End.
    void GameComplete();
    void GameOverAccordingToMode();
    // Continue after a loss; `t` is how many seconds the continue window was open.
    void retryGame(float t);
    void FinalGameOver();
    // The failure screen's paid continue: as retryGame, also once the failure sequence began.
    void continueAfterFailure(float t);
    void GameOver1() { GameOver(0); }
    void GameOver(int mode);
    // Whether the failure sequence has started: no continue is taken after it.
    bool isFinalGameOver() const { return finalGameOver_; }
    // Whether a location-cleared sequence is waiting to advance the location.
    bool isLocationClearPending() const { return locationClearPending_; }
    // Whether the player is riding on to the next location's start.
    bool isMovingOn() const { return movingOn_; }

protected:
    void start() override;

private:
    void chooseOrganiser();
    void ensureManagers();
    void buildTrackers();
    void readArmour();
    void showBriefing();
    void sendToWeaponManager(const char* message) const;
    void loseStage(LossCause cause);
    void raiseKillCount(int type);
    bool isCleared() const;
    void CheckGameProgressNew();
    void initialGameOver();
    // Lost by health or time: a continue may bring the stage back.
    bool continuable() const;
    void shakeCamera();
    engine::Routine PerformLocationClearSpecificFunctionality();
    engine::Routine winingSequence();
    engine::Routine waitToShowUI();

    bool locationClearPending_ = false;
    bool movingOn_ = false;
    bool finalGameOver_ = false;
};
