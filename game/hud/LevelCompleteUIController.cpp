/*
 * Pays and saves a won stage when its screen first opens, then serves the buttons and animation
 * calls of that screen. onEnable works out the bonus, credits the wallet, rates the objectives and
 * unlocks the next stage; start reports the stage to achievements and tasks. totalBonus links the
 * two payments: calculateScores sets it, and OnFinished pays the same sum again after a video.
 * GameController must exist, while the score, store, stage and popup managers are each checked and
 * their step is skipped when they are missing.
 */
#include "game/hud/LevelCompleteUIController.h"

#include "engine/core/RefField.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "game/data/GameController.h"
#include "game/data/LevelCompleteTask.h"
#include "game/data/StoreManager.h"
#include "game/hud/CongratsUIController.h"
#include "game/hud/DataText.h"
#include "game/hud/HudSounds.h"
#include "game/hud/NamedCalls.h"
#include "game/hud/RewardedVideo.h"
#include "game/hud/StageObjectives.h"
#include "game/hud/TextCounterAnimator.h"
#include "game/hud/UIPopUpManager.h"
#include "game/hud/UiTween.h"
#include "game/stage/EventManager.h"
#include "game/stage/GameSceneController.h"
#include "game/stage/ScoreManager.h"

namespace {

void say(const engine::Ref<engine::Text>& label, int n) {
    if (label) label->setText(std::to_string(n));
}

// Twice the remaining health as a 16-bit whole number, halves to even.
int healthBonus(float health) {
    // With the default rounding mode a health of 40.25 doubles to 80.5 and gives 80, while 40.75
    // doubles to 81.5 and gives 82.
    float v = std::nearbyint(health * 2);
    // Clamped while still a float, so the cast gets a value that fits: a health of 20000 gives
    // 32767, not 40000.
    return int(std::clamp(v, float(std::numeric_limits<int16_t>::min()),
                          float(std::numeric_limits<int16_t>::max())));
}

// Achievements and tasks are called by method name through NamedCalls, so the compiler does not
// check these strings against the receivers.
void updateAchievement(int type) {
    NamedCalls::toSlot(GameController::Instance()->achievementManager, "updateAchievement", type);
}
// The task manager passes the type on to the current day's group, when there is one.
void updateTask(int type) {
    NamedCalls::toSlot(GameController::Instance()->taskManager, "updateTask", type);
}
void unlockAchievement(int id) {
    NamedCalls::toFirst("LeaderBoardController", "unlockAchievement", id);
}

}  // namespace

void LevelCompleteUIController::bind(engine::ClassInfo<LevelCompleteUIController>& c) {
    c.inherits<BaseUI>()
        .field("enemiesPointLbl", &LevelCompleteUIController::enemiesPointLbl)
        .field("headShotLbl", &LevelCompleteUIController::headShotLbl)
        .field("healthlbl", &LevelCompleteUIController::healthlbl)
        .field("totalPoints", &LevelCompleteUIController::totalPoints)
        .field("bottomBtns", &LevelCompleteUIController::bottomBtns)
        .field("successFullText", &LevelCompleteUIController::successFullText)
        .field("completeRoot", &LevelCompleteUIController::completeRoot)
        .field("objectiveLines", &LevelCompleteUIController::objectiveLines)
        .field("objectiveMarks", &LevelCompleteUIController::objectiveMarks)
        .field("markSprites", &LevelCompleteUIController::markSprites)
        .method("DoubleReward", &LevelCompleteUIController::DoubleReward)
        .method("WatchVideo", &LevelCompleteUIController::WatchVideo)
        .method("OnFinished", &LevelCompleteUIController::OnFinished)
        .method("Next", &LevelCompleteUIController::Next)
        .method("PlayAnimation", &LevelCompleteUIController::PlayAnimation)
        .method("PlayStarSound", &LevelCompleteUIController::PlayStarSound)
        .method("GiveLevelCompleteGift", &LevelCompleteUIController::GiveLevelCompleteGift);
}

void LevelCompleteUIController::awake() {
    if (successFullText) successFullText->gameObject()->setActive(false);
}

// One won stage is paid and saved once, however often its screen is shown.
void LevelCompleteUIController::onEnable() {
    // Nothing sets the flag back, so one instance of this screen pays for one stage only. It is
    // set before the work starts, so an enable that arrives during the payment pays nothing more.
    if (rewarded_) return;
    rewarded_ = true;
    calculateScores();
    saveProgress();
}

void LevelCompleteUIController::onDisable() {
    // Drops the callback registered under this same owner in WatchVideo, so a closed screen is no
    // longer waiting for a video.
    RewardedVideo::forget(this);
}

// Adds up the cash bonus, shows its parts and credits the wallet. With 250 cash earned, a draw of
// 7 and a health of 80, the labels show 250, 70 and 160, and totalBonus is 480. Gold and XP go to
// the wallet but are not part of that total.
void LevelCompleteUIController::calculateScores() {
    GameController* gc = GameController::Instance();
    int cash = 0, gold = 0, xp = 0;
    if (ScoreManager* score = gc->scoreManager.get()) {
        // The score manager's totals are read only after it has calculated them. Without a manager
        // cash, gold and XP stay 0, and the other two parts are still paid.
        score->calculateScores();
        cash = score->totalCashEarned, gold = score->totalCoinsEarned, xp = score->totalXP;
    }
    say(enemiesPointLbl, cash);
    int headShot = 10 * engine::Random::range(4, 20);
    say(headShotLbl, headShot);
    GameSceneController* stage = gc->gameSceneController.get();
    // With no stage controller the health counts as 0 and adds nothing.
    int health = healthBonus(stage ? stage->PlayerHealth : 0);
    say(healthlbl, health);
    totalBonus = headShot + cash + health;
    say(totalPoints, totalBonus);
    // A counting total rises to what was paid, from its own start.
    if (auto* counter = totalPoints ? totalPoints->getComponent<TextCounterAnimator>() : nullptr) {
        counter->ending = totalBonus;
        counter->t = 0;
        counter->restartCount();
        // The label already holds the full total from above; putting the start value back keeps
        // the result from showing before the count begins.
        say(totalPoints, counter->starting);
    }
    if (StoreManager* w = gc->storeManager.get()) {
        // totalBonus already contains the earned cash, so cash must not be added separately.
        w->addCash(totalBonus);
        w->addCoins(gold);
        w->addXP(xp);
    }
}

// Saved here, not at the end of the star animation, so the win is kept whatever happens to
// the screen's animation.
void LevelCompleteUIController::saveProgress() {
    // Kept in the member because both the unlock call and showObjectives work from it; the rating
    // therefore has to come first.
    completeStatus = StageObjectives::rateSelected();
    GameController::Instance()->UnlockNextStage(completeStatus);
    showObjectives();
}

// The status holds one entry per objective of a known type, in the list's order.
void LevelCompleteUIController::showObjectives() {
    // A null list leaves nothing rated, and the loop below then hides every line.
    const std::vector<LevelCompleteTask>* tasks = StageObjectives::tasks();
    std::vector<const LevelCompleteTask*> rated;
    if (tasks) {
        for (const LevelCompleteTask& t : *tasks)
            if (StageObjectives::rates(t.taskId)) rated.push_back(&t);
    }
    for (size_t k = 0; k < objectiveLines.size(); ++k) {
        engine::Text* line = objectiveLines[k].get();
        if (!line) continue;
        const bool has = k < rated.size() && k < completeStatus.size();
        line->gameObject()->setActive(has);
        if (!has) continue;
        DataText::show(line, rated[k]->taskDescription);
        const std::string& entry = completeStatus[k];
        // An entry counts as reached when the text after its first colon is exactly "1": "4:1" is
        // reached, while "4:0", "4:10" and an entry without a colon are not.
        const size_t colon = entry.find(':');
        const bool reached =
            colon != std::string::npos && entry.compare(colon + 1, std::string::npos, "1") == 0;
        const size_t sprite = reached ? 1 : 0;
        // A missing mark, or a sprite list too short for the index, leaves the mark's picture as
        // it was; the line's text is shown either way.
        if (k < objectiveMarks.size() && objectiveMarks[k] && sprite < markSprites.size())
            objectiveMarks[k]->setSprite(markSprites[sprite]);
    }
}

void LevelCompleteUIController::start() {
    countTasks();
}

// The number of the stage just won decides what is reported, so this must run before Next raises
// SelectedLevel.
void LevelCompleteUIController::countTasks() {
    int s = GameController::Instance()->SelectedLevel;
    if (s == 1) {
        updateAchievement(2);
        updateTask(2);
        updateTask(9);
    } else if (s == 3) {
        unlockAchievement(0);
    } else if (s == 5) {
        updateAchievement(7);
    } else if (s == 6) {
        unlockAchievement(1);
    } else if (s == 10) {
        updateAchievement(8);
        unlockAchievement(2);
    }
    // Outside the chain, so it is sent for every stage. Stage 4, for example, matches no branch
    // and sends only this.
    updateTask(9);
}

void LevelCompleteUIController::WatchVideo() {
    // The video may end after this screen is gone. The callback holds a Ref and tests it, where a
    // raw this could point at a destroyed object.
    engine::Ref<LevelCompleteUIController> self(this);
    auto done = [self](int type) {
        if (self) self->OnFinished(type);
    };
    // False means no video was started, and the player is told so instead.
    if (RewardedVideo::show(this, done, {2, 1, 3})) return;
    if (auto* popups = GameController::Instance()->uiPopUpManager.get()) {
        popups->NotEnoughText("Video Not Available !!!");
    }
}

// Pays whatever totalBonus holds, so calculateScores must have run before; until then it is 0. The
// type is ignored. A missing popup manager or window only costs the message, as the cash has been
// added by then.
void LevelCompleteUIController::OnFinished(int) {
    if (StoreManager* w = GameController::Instance()->storeManager.get()) w->addCash(totalBonus);
    // Sent after the payment, so that listeners reading the balance find the new one.
    EventManager::UpdateStoreUI();
    auto* popups = GameController::Instance()->uiPopUpManager.get();
    engine::GameObject* window = popups ? popups->InitAndGetRewardPopup() : nullptr;
    if (auto* congrats = window ? window->getComponent<CongratsUIController>() : nullptr) {
        congrats->setReward(std::to_string(totalBonus));
    }
}

void LevelCompleteUIController::Next() {
    GameController* gc = GameController::Instance();
    // Raised first, because the choice below looks at the new number. With 10 levels, winning 9
    // gives 10 and "Next"; winning 10 gives 11 and "Menu".
    ++gc->SelectedLevel;
    UIClicks(gc->SelectedLevel > gc->totalLevels ? "Menu" : "Next");
}

void LevelCompleteUIController::PlayAnimation() {
    if (completeRoot) completeRoot->setActive(true);
    if (bottomBtns) {
        // Only the height changes; the current x is passed back in so the bar moves straight up or
        // down.
        UiTween::move(bottomBtns.get(), {bottomBtns->anchoredPosition().x, 100}, 0.8f,
                      engine::Ease::OutBounce);
    }
}

void LevelCompleteUIController::PlayStarSound() {
    HudSounds::collectStar();
}

void LevelCompleteUIController::GiveLevelCompleteGift() {
    GameController* gc = GameController::Instance();
    // Any other mission or stage leaves without a popup and without writing the preference.
    if (gc->SelectedMission != 1 || gc->SelectedLevel != 1) return;
    if (auto* popups = gc->uiPopUpManager.get()) {
        auto record = std::make_shared<PopUpBase>();
        record->title = "Congratulations";
        record->description = "AK47 Unlocked";
        record->isCancelBtn = false;
        popups->ShowPopUp("LargePopUp", record);
    }
    // For the one stage that gets here the key is "IsLevelCompleteGiftRewarded1_1". It is written
    // even when there is no popup manager to show the message.
    engine::Prefs::setInt("IsLevelCompleteGiftRewarded" + std::to_string(gc->SelectedMission) +
                              "_" + std::to_string(gc->SelectedLevel),
                          1);
}
