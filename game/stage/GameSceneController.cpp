/*
 * Drives one stage from loading to its win or loss. awake() finds the HUD, the organiser and the
 * environment's name; start() copies the stage's figures and launches the timed start-up
 * coroutine; startGame() then sets the clock going. From there update() watches the time while
 * kills and damage arrive through the StageStatus methods, and isGameStarted, isGameOver and
 * isGameCompleted decide what still counts. A loss stores its cause in gameOverMode and 0.1 s
 * later opens either the continue window or the failure sequence. Delays are coroutines or calls
 * by name, so the order of flags and cancellations matters.
 */
#include "game/stage/GameSceneController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/l10n/Localization.h"
#include "engine/scene/SceneManager.h"
#include "game/data/Constants.h"
#include "game/data/GameController.h"
#include "game/data/GameDataLoader.h"
#include "game/data/MissionReader.h"
#include "game/data/StoreManager.h"
#include "game/stage/EventManager.h"
#include "game/stage/LevelOrganiser.h"
#include "game/stage/MissionManager.h"
#include "game/stage/NamedComponents.h"
#include "game/stage/NoStageHud.h"
#include "game/stage/ScoreManager.h"
#include "game/stage/SoundController.h"
#include "game/stage/StageClockText.h"
#include "game/stage/StageEnvironment.h"
#include "game/stage/StageFind.h"
#include "game/stage/StageHud.h"
#include "game/stage/StageLoadout.h"
#include "game/stage/StageLookups.h"
#include "game/stage/StagePlayerRegistry.h"
#include "game/stage/StagePopUps.h"

using engine::Log;

float stagelookup::now() {
    return engine::Time::time();
}

SoundController* stagelookup::sound() {
    return GameController::Instance()->soundController.get();
}

StagePlayerRegistry* stagelookup::players() {
    return StageFind::inScenes<StagePlayerRegistry>();
}

engine::GameObject* stagelookup::currentPlayer() {
    StagePlayerRegistry* registry = players();
    return registry ? registry->currentControllerObject() : nullptr;
}

// The registered slot wins; when it is empty or holds another type, the cast gives null and the
// loaded scenes are searched instead. The result can still be null, so callers test it.
StagePopUps* stagelookup::popUps() {
    engine::Component* slot = StageFind::slot(GameController::Instance()->uiPopUpManager);
    if (auto* p = dynamic_cast<StagePopUps*>(slot)) return p;
    return StageFind::inScenes<StagePopUps>();
}

StoreManager* stagelookup::wallet() {
    StoreManager* store = GameController::Instance()->storeManager.get();
    return store ? store : StageFind::inScenes<StoreManager>();
}

namespace {

using namespace stagelookup;

// An armour protects for the value the store shows for it (the HUD's bar is scaled by the same
// value, so a fresh armour reads full); 100 for no armour or an index the store does not list.
float armourPoints(const StoreManager* store, int armourIndex) {
    // Both bounds are needed: the list may hold fewer than four entries. With three entries, index
    // 3 passes the first test but not the second and gives 100. The -1 that readArmour() passes
    // without a store ends here too.
    if (!store || armourIndex < 0 || armourIndex > 3 ||
        armourIndex >= int(store->armourPackItemCount.size()))
        return 100;
    return float(store->armourPackItemCount[size_t(armourIndex)]);
}

}  // namespace

void GameSceneController::bind(engine::ClassInfo<GameSceneController>& c) {
    c.field("totalTime", &GameSceneController::totalTime)
        .field("PlayerHealth", &GameSceneController::PlayerHealth)
        .field("camSwitcher", &GameSceneController::camSwitcher)
        .field("armourHealth", &GameSceneController::armourHealth)
        .field("DummyManager", &GameSceneController::DummyManager)
        .field("introSceneObject", &GameSceneController::introSceneObject)
        .field("playerCopterSource", &GameSceneController::playerCopterSource)
        .field("CompleteSound", &GameSceneController::CompleteSound)
        .field("FailedSound", &GameSceneController::FailedSound)
        .field("playerHitSound", &GameSceneController::playerHitSound)
        .field("forTestingLevels", &GameSceneController::forTestingLevels)
        .field("forTestingMissions", &GameSceneController::forTestingMissions)
        .field("environments", &GameSceneController::environments)
        .field("ifv", &GameSceneController::ifv);
    // The names passed to invoke() and invokeRepeating() in this class, such as "showTime" or
    // "GameOverAccordingToMode", are all in this list. They are plain strings, so the compiler
    // does not notice when a renamed method leaves one behind.
    c.method("startGame", &GameSceneController::startGame)
        .method("skipIntro", &GameSceneController::skipIntro)
        .method("setPlayer", &GameSceneController::setPlayer)
        .method("setGunsParameters", &GameSceneController::setGunsParameters)
        .method("showIntro", &GameSceneController::showIntro)
        .method("setLightMapToLoadedScene", &GameSceneController::setLightMapToLoadedScene)
        .method("DestroyIntroScene", &GameSceneController::DestroyIntroScene)
        .method("startTouches", &GameSceneController::startTouches)
        .method("MovePlayerAtStarting", &GameSceneController::MovePlayerAtStarting)
        .method("LoadEnvironmentScene", &GameSceneController::LoadEnvironmentScene)
        .method("SetPlayersHealth", &GameSceneController::SetPlayersHealth)
        .method("RefillHealth", &GameSceneController::RefillHealth)
        .method("healthCollectedIncrement", &GameSceneController::healthCollectedIncrement)
        .method("AlertEnemies", &GameSceneController::AlertEnemies)
        .method("PlayVoices", &GameSceneController::PlayVoices)
        .method("ShowShotBadge", &GameSceneController::ShowShotBadge)
        .method("AnimalPointed", &GameSceneController::AnimalPointed)
        .method("AnimalInSafe", &GameSceneController::AnimalInSafe)
        .method("PlayerMoveEnd", &GameSceneController::PlayerMoveEnd)
        .method("endSpecificAnimationOperation",
                &GameSceneController::endSpecificAnimationOperation)
        .method("showTime", &GameSceneController::showTime)
        .method("LocationCleared", &GameSceneController::LocationCleared)
        .method("addCoins", &GameSceneController::addCoins)
        .method("showDamageEffect", &GameSceneController::showDamageEffect)
        .method("showRetryScreenWithMode", &GameSceneController::showRetryScreenWithMode)
        .method("GameComplete", &GameSceneController::GameComplete)
        .method("GameOverAccordingToMode", &GameSceneController::GameOverAccordingToMode)
        .method("retryGame", &GameSceneController::retryGame)
        .method("FinalGameOver", &GameSceneController::FinalGameOver)
        .method("GameOver1", &GameSceneController::GameOver1);
}

StageHud& GameSceneController::hud() const {
    static NoStageHud none;
    auto* h = dynamic_cast<StageHud*>(uiController.get());
    return h ? *h : none;
}

// ---- creation and first frame ----------------------------------------------------------------

void GameSceneController::awake() {
    GameController* gc = GameController::Instance();
    uiController = StageFind::component(StageFind::inScenes<StageHud>());
    // From here on runningStage() returns this stage to code that knows only StageStatus.
    gc->gameSceneController = this;
    selectedMission = gc->SelectedMission;
    selectedlevel = gc->SelectedLevel;
    hud().showLoading();
    chooseOrganiser();
    ensureManagers();
    sceneval = StageEnvironment::sceneFor(gc->SelectedMission, selectedlevel);
    sceneControllerSource = getComponent<engine::AudioSource>();
    engine::Localization::refresh();
}

void GameSceneController::chooseOrganiser() {
    // A null currentLevelMeta is a state the class lives with: start() stops early on it, and the
    // later steps test it before use.
    auto* missions = StageFind::inScenes<MissionManager>();
    currentLevelMeta = missions ? missions->organiserFor(selectedMission, selectedlevel) : nullptr;
    if (!currentLevelMeta) {
        Log::error("GameSceneController :: awake : no level organiser for mission " +
                   std::to_string(selectedMission) + " stage " + std::to_string(selectedlevel));
    }
}

// The gameplay scene can run without the menu: a wallet and a score manager are made here
// when none exists (a duplicate in the scene then removes itself).
void GameSceneController::ensureManagers() {
    // An object assigned in the scene is reused as the host; otherwise a new one is made and kept
    // in the field.
    engine::GameObject* host = DummyManager.get();
    if (!host) DummyManager = host = engine::GameObject::create("DummyManager");
    if (!StageFind::inScenes<StoreManager>()) host->addComponent<StoreManager>();
    if (!StageFind::inScenes<ScoreManager>()) host->addComponent<ScoreManager>();
}

void GameSceneController::start() {
    if (SoundController* s = sound()) s->PlayInGameMusic();
    LevelOrganiser* organiser = currentLevelMeta.get();
    // Leaving here means no trackers and no timeline: missionLocationProgress stays empty, so
    // raiseKillCount() and CheckGameProgressNew() do nothing.
    if (!organiser) return;  // the stage cannot start
    organiser->gameObject()->setActive(true);
    totalEnemiesToKill = organiser->locationWavesMeta.totalLevelEnemies;
    totalTime = organiser->levelTime;
    isIntroNeeded = organiser->isIntroNeeded;
    readArmour();
    buildTrackers();
    hud().setLoadingSliderVal(1);
    startCoroutine(SetInitialParameters(), "SetInitialParameters");
    // Hits shake the camera only when more than 5 s have passed since this time, so the count
    // starts with the stage and not at zero.
    lastShakeTime = now();
    hud().setMissionStatsCount(0, organiser->locationWavesMeta.totalLevelEnemies);
}

void GameSceneController::readArmour() {
    StoreManager* store = wallet();
    armourHealth = armourPoints(store, store ? store->GetSelectedArmour() : -1);
}

// Sets the worn flag as well as the points, because SetPlayersHealth() hands both to takeHit(),
// which may have cleared the flag when an earlier armour ran out. An index outside the store's
// list still counts as worn, with 100 points.
float GameSceneController::wearArmour(int armourIndex) {
    isArmourSelected = true;
    armourHealth = armourPoints(wallet(), armourIndex);
    return armourHealth;
}

// Both trackers are built from the same waves, so a location index means the same place in each;
// CheckGameProgressNew() compares them on that basis. The caller must have checked
// currentLevelMeta, which is used here without a test.
void GameSceneController::buildTrackers() {
    const LocationWavesMeta& waves = currentLevelMeta->locationWavesMeta;
    missionLocationProgress.emplace(waves, false);
    missionLocationTasks.emplace(waves, true);
}

// ---- start-up timeline -----------------------------------------------------------------------

engine::Routine GameSceneController::SetInitialParameters() {
    co_await engine::seconds(1);
    // Additive loading keeps the gameplay scene, and this controller with it, alive beside the
    // environment.
    engine::SceneManager::loadScene(sceneval, engine::LoadSceneMode::Additive);
    co_await engine::seconds(0.5f);
    // Tested again although start() checked it: 1.5 s have passed and the organiser may be gone.
    if (currentLevelMeta) currentLevelMeta->InitEnemies();
    co_await engine::seconds(0.5f);
    // Has to follow the load by some time, since it looks the scene up by name and only warns when
    // it is not there. The two half-second waits give it 1 s.
    setLightMapToLoadedScene();
    // With an intro the player is placed by skipIntro() instead, once the intro ends.
    if (!isIntroNeeded) setPlayer();
    setGunsParameters();
    showIntro();
    co_await engine::seconds(0.4f);
    co_await engine::seconds(0.1f);
    hud().setLoadingSliderVal(1);
    co_await engine::seconds(0.4f);
    hud().HideLoading();
    // Tests the running flag and not isIntroNeeded: an intro that already ended during the last
    // 0.9 s must not be offered a skip button.
    if (!introInProgress) {
        hud().ShowWithOutIntroPanel();
        showBriefing();
    } else {
        // The intro's skip button is offered once the loading panel is out of its way.
        hud().ShowIntroPanel();
    }
    co_await engine::seconds(0.5f);
}

// The designers' briefing for the stage, else the organiser's own text. Shown also without
// the stage list: only the briefing's tap starts play.
void GameSceneController::showBriefing() {
    // The organiser's text is only the fallback. Loader, mission and level may each be missing,
    // but a level that is found replaces the text even when its own briefing is empty.
    std::string text = currentLevelMeta ? currentLevelMeta->levelDescription : std::string();
    GameController* gc = GameController::Instance();
    if (VxGameDataLoaderInspector* loader = gc->vxGameDataLoader.get()) {
        MissionsFromInspector* mission = loader->GetMissionWithIndex(gc->SelectedMission);
        if (LevelFromInspector* level =
                mission ? mission->GetLevelFromInspector(selectedlevel) : nullptr) {
            text = level->lvlBriefings;
        }
    }
    hud().ShowDescriptionPanel(text);
}

void GameSceneController::setLightMapToLoadedScene() {
    // Some missions leave the active scene as it is; for those this returns before any lookup, and
    // no warning is logged.
    if (!StageEnvironment::becomesActive(GameController::Instance()->SelectedMission)) return;
    engine::Scene* environment = engine::SceneManager::getSceneByName(sceneval);
    if (!environment || !engine::SceneManager::setActiveScene(environment)) {
        Log::warning("GameSceneController :: setLightMapToLoadedScene : " + sceneval +
                     " is not loaded");
    }
}

// The stage's controller is made current first, so that the joystick and position steps and any
// later currentPlayer() call deal with that one. skipIntro() relies on this when it hands out the
// guns afterwards.
void GameSceneController::setPlayer() {
    LevelOrganiser* organiser = currentLevelMeta.get();
    if (!organiser) return;
    if (StagePlayerRegistry* registry = players()) {
        registry->setCurrentControllerId(organiser->controllerId);
    }
    hud().ShowCurrentControllerJoystick(organiser->isControllerMoveable);
    organiser->SetPlayerPosition();
}

void GameSceneController::setGunsParameters() {
    engine::GameObject* player = currentPlayer();
    auto* loadout = player ? player->getComponentInChildren<StageLoadout>(true) : nullptr;
    if (!loadout || !currentLevelMeta) return;
    const std::vector<GunItem>& guns = currentLevelMeta->gun.gunItems;
    // An empty gun list means the stage prescribes nothing and the player's unlocked guns are
    // used; otherwise the stage's list is handed over.
    if (guns.empty()) {
        loadout->setUnlockedGuns();
    } else {
        loadout->SetDefaultGuns(guns);
    }
}

void GameSceneController::showIntro() {
    if (!isIntroNeeded || !currentLevelMeta) return;
    // Set even when the organiser has no intro object: the stage then still waits for skipIntro(),
    // and kills reported meanwhile are tallied but do not advance play.
    introInProgress = true;
    introSceneObject = currentLevelMeta->IntroScene;
    if (introSceneObject) introSceneObject->setActive(true);
}

void GameSceneController::skipIntro() {
    // The intro's own timer and the skip button can both end it; the first one counts.
    if (!introInProgress) return;
    // Cleared before anything else, so that a second call returns at the test above and neither
    // the briefing nor the player's placement is repeated.
    introInProgress = false;
    if (camSwitcher) camSwitcher->sendMessage("DoFade");
    std::shared_ptr<Stage> stage =
        MissionReader::Instance()->getStageWithMissionandStageId(selectedMission, selectedlevel);
    std::string text = currentLevelMeta ? currentLevelMeta->levelDescription : std::string();
    if (stage) text = stage->stageBriefings;
    hud().ShowDescriptionPanel(text);
    // The intro stays for 1.5 s after the fade message. If the briefing is tapped sooner,
    // startGame() removes it at once.
    invoke("DestroyIntroScene", 1.5f);
    setPlayer();
    // The loadout went to whichever controller was current at 2 s; the stage's own is
    // current only now.
    setGunsParameters();
}

// Can run twice, from startGame() and from the timer set in skipIntro(), or with no intro at all;
// the test covers these cases.
void GameSceneController::DestroyIntroScene() {
    if (introSceneObject) engine::destroy(introSceneObject.get());
}

bool GameSceneController::MovePlayerAtStarting() {
    engine::GameObject* player = currentPlayer();
    LevelOrganiser* organiser = currentLevelMeta.get();
    if (!player || !organiser || !organiser->currentLocationMeta) return false;
    engine::GameObject* path = organiser->currentLocationMeta->playerLevelMeta.GetPathOnIndex(0);
    // The result of sendMessage() is part of the answer: with a path but nobody to take the
    // message this is false, and the location change places the player directly instead of waiting
    // for a ride to end.
    return path && player->sendMessage("MovePlayer", engine::Ref<engine::GameObject>(path));
}

// Makes the environment active 1.5 s after it begins: 0.5 s of waiting, then the 1 s delay of the
// call by name.
engine::Routine GameSceneController::LoadEnvironmentScene() {
    co_await engine::seconds(0.5f);
    invoke("setLightMapToLoadedScene", 1);
}

// ---- play starts -----------------------------------------------------------------------------

void GameSceneController::startGame() {
    // The clock counts from the tap, although isGameStarted follows only 0.3 s later; the first
    // update() that passes its test already finds about 0.3 s elapsed.
    startTime = now();
    invoke("startTouches", 0.3f);
    // The first display at 0.5 s comes after play has opened at 0.3 s, so update() has had time to
    // refresh elapsedTime.
    invokeRepeating("showTime", 0.5f, 0.4f);
    DestroyIntroScene();
    sendToWeaponManager("showCrossHairFunc");
    const auto enemies = engine::GameObject::findGameObjectsWithTag("Enemy");
    // Held as references and tested before each message, because a message handler may destroy an
    // enemy that is still in the list.
    std::vector<engine::Ref<engine::GameObject>> refs(enemies.begin(), enemies.end());
    for (auto& e : refs) {
        if (e) e->sendMessage("StartWalking");
    }
    // A second pass, so that every enemy has had StartWalking before the first one gets
    // StartMoving.
    for (auto& e : refs) {
        if (e) e->sendMessage("StartMoving");
    }
    EventManager::GameStarted();
    startCoroutine(PlayStartVoices(), "PlayStartVoices");
    if (playerCopterSource) playerCopterSource->play();
    // The campaign's first stage is where a new player starts; it teaches the HUD until the
    // tutorial has once been tapped through.
    if (selectedMission == 1 && selectedlevel == 1)
        startCoroutine(checkTutorial(), "checkTutorial");
}

engine::Routine GameSceneController::checkTutorial() {
    co_await engine::seconds(1);
    if (Constants::isTutorialCompleted() || !NamedComponents::find("TutorialUIController"))
        co_return;
    NamedComponents::callOn("TutorialUIController", "ShowTutorial", engine::Value(),
                            "GameSceneController :: checkTutorial");
}

// Opens play: until this flag is set, update() ignores the clock, PlayVoices() stays silent and
// kills are tallied without starting waves or ending the stage.
void GameSceneController::startTouches() {
    isGameStarted = true;
}

engine::Routine GameSceneController::PlayStartVoices() {
    if (SoundController* s = sound()) s->playStartClip(0, sceneControllerSource.get());
    co_await engine::seconds(2);
    if (SoundController* s = sound()) s->playStartClip(1, sceneControllerSource.get());
}

void GameSceneController::sendToWeaponManager(const char* message) const {
    if (engine::GameObject* go = engine::GameObject::findWithTag("WeaponManager")) {
        go->sendMessage(message);
    }
}

// ---- the clock -------------------------------------------------------------------------------

void GameSceneController::update() {
    if (!isGameStarted || isGameOver || isGameCompleted) return;
    // Worked out from startTime each frame, not summed up, so a continue only has to shift
    // startTime. Started at 12 with totalTime 300, time 100 gives 88 elapsed and 212 remaining.
    elapsedTime = now() - startTime;
    remainingTime = totalTime - elapsedTime;
    // Clock values this close are the same instant; exactly 0 left is the time-out.
    if (remainingTime > engine::Time::kSlack) return;
    hud().setTime(StageClockText::format(0), false);
    loseStage(LossCause::Time);
    // Stops the repeating display now; a call during the 0.1 s before GameOverAccordingToMode()
    // would write elapsedTime over the zero just shown.
    cancelInvoke("showTime");
}

void GameSceneController::showTime() {
    hud().setTime(StageClockText::format(elapsedTime), false);
}

// The cause is stored before the delayed call, which reads it. isGameOver is set at once, so that
// in the 0.1 s between no further hit, kill or time-out can replace the cause.
void GameSceneController::loseStage(LossCause cause) {
    gameOverMode = int(cause);
    isGameOver = true;
    invoke("GameOverAccordingToMode", 0.1f);
}

// Null until a stage has registered itself in awake(), so callers must test the result.
StageStatus* runningStage() {
    GameController* gc = GameController::Instance();
    return gc ? gc->gameSceneController.get() : nullptr;
}

// ---- win -------------------------------------------------------------------------------------

void GameSceneController::GameComplete() {
    if (SoundController* s = sound()) s->PlayGameCompleteSound(sceneControllerSource.get());
    sendToWeaponManager("HideCrossHairFunc");
    // Already set 2 s earlier when CheckGameProgressNew() scheduled this call; setting it here
    // closes play for a direct call as well.
    isGameCompleted = true;
    startCoroutine(winingSequence(), "winingSequence");
}

// Counted from GameComplete(): pop-up at 1.1 s, result screen at 3.1 s, advertisement request at
// 5.1 s. After a last kill, add the 2 s before GameComplete() runs.
engine::Routine GameSceneController::winingSequence() {
    co_await engine::seconds(0.5f);
    co_await engine::seconds(0.6f);
    hud().showCompletePopUp();
    co_await engine::seconds(2);
    hud().ShowLevelCompleteUI();
    co_await engine::seconds(2);
    if (engine::Component* ads = StageFind::slot(GameController::Instance()->adsManager)) {
        ads->sendMessage("showInterstitial", std::string("LevelClear"));
    }
}

// ---- loss and continue -----------------------------------------------------------------------

void GameSceneController::GameOverAccordingToMode() {
    EventManager::GameOver();
    if (SoundController* s = sound()) s->PlayGameOver();
    initialGameOver();
    // Causes 1 and 2 open the continue window and leave the failure sequence for later; causes 3
    // to 5 go straight to it. A time-out (2) therefore shows the retry pop-up, while an animal
    // taken (4) does not.
    if (continuable()) {
        hud().showRetryPopUp();
    } else if (gameOverMode >= int(LossCause::AnimalShot) &&
               gameOverMode <= int(LossCause::Objectives)) {
        FinalGameOver();
    }
}

bool GameSceneController::continuable() const {
    return gameOverMode == int(LossCause::Health) || gameOverMode == int(LossCause::Time);
}

// Repeats what loseStage() and update() may have done already, because this path can also be
// entered directly. Cancelling the display matters for retryGame(), which starts a new repeat.
void GameSceneController::initialGameOver() {
    sendToWeaponManager("HideCrossHairFunc");
    cancelInvoke("showTime");
    isGameOver = true;
}

void GameSceneController::showRetryScreenWithMode() {
    hud().showRetryPopUp();
}

void GameSceneController::retryGame(float t) {
    // A continue that arrives after the failure sequence began (a video ending late) or while
    // the stage is not lost changes nothing.
    if (finalGameOver_ || !isGameOver || !continuable()) {
        Log::info("GameSceneController :: retryGame : no continue now");
        return;
    }
    // Must be cleared before the progress check at the end, so that play is open again when waves
    // and a possible win are handled.
    isGameOver = false;
    if (gameOverMode == int(LossCause::Health)) {
        PlayerHealth = 100;
        // Takes the window's seconds off the clock. Started at 10 and lost at 200, with t = 8:
        // startTime becomes 18, and at 208 the elapsed time is 190 again.
        startTime += t;
    } else {
        // After a time-out the window is taken off and 100 s are added. With startTime 10,
        // totalTime 300 and t = 8, startTime becomes 118; at 318 the elapsed time is 200 and 100 s
        // remain. Health is left as it was.
        startTime += t + 100;
    }
    invokeRepeating("showTime", 0.5f, 0.2f);
    if (gameOverMode == int(LossCause::Health)) hud().setHealth(100);
    EventManager::GameRetried();
    sendToWeaponManager("showCrossHairFunc");
    // Kills reported while the stage waited count now, after either kind of loss.
    if (currentLevelMeta) currentLevelMeta->ManageAndGenerateWaves();
    // Kills during the window raised the tallies, but their reports returned before the progress
    // check. If they cleared the last location, the win is scheduled here.
    CheckGameProgressNew();
}

void GameSceneController::continueAfterFailure(float t) {
    // Only a stage lost by health or time comes back; the other losses stand.
    if (!isGameOver || isGameCompleted || !continuable()) {
        Log::info("GameSceneController :: continueAfterFailure : no continue now");
        return;
    }
    // The pending sequence is stopped by the name it was started with, or the failure screen would
    // still appear over the resumed stage. The flag is cleared because retryGame() refuses while
    // it is set.
    if (finalGameOver_) {
        stopCoroutine("waitToShowUI");
        finalGameOver_ = false;
    }
    retryGame(t);
}

void GameSceneController::FinalGameOver() {
    // Several paths lead here; only the first starts the sequence. continueAfterFailure() clears
    // the flag, so a later loss can run it again.
    if (finalGameOver_) return;
    finalGameOver_ = true;
    startCoroutine(waitToShowUI(), "waitToShowUI");
}

// The pop-up comes at once and the failure screen after 2.5 s. The closing waits keep the routine
// alive until 4.5 s.
engine::Routine GameSceneController::waitToShowUI() {
    hud().showFailedPopUp();
    co_await engine::seconds(2.5f);
    hud().ShowLevelFailedUI();
    co_await engine::seconds(1);
    co_await engine::seconds(1);
}

// Ends the stage immediately, without the continue window or the EventManager event. gameOverMode
// keeps its earlier value, and that value still decides whether continueAfterFailure() accepts.
void GameSceneController::GameOver(int) {
    if (SoundController* s = sound()) s->PlayGameOver();
    sendToWeaponManager("HideCrossHairFunc");
    cancelInvoke("showTime");
    isGameOver = true;
    hud().DisabLeAllControls();
    FinalGameOver();
}
