#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/BaseUI.h"

// The stage-complete screen. When it opens it pays the stage's rewards, saves the objective
// status and unlocks the next stage, once; it shows the rewards, offers a video that pays the
// cash again, and leads to the next stage, a replay or the menu.
class LevelCompleteUIController : public BaseUI {
public:
    engine::Ref<engine::Text> enemiesPointLbl, headShotLbl, healthlbl, totalPoints;
    engine::Ref<engine::RectTransform> bottomBtns, successFullText;
    engine::Ref<engine::GameObject> completeRoot;
    // The objectives panel: line k shows objective k and its mark whether it was reached.
    std::vector<engine::Ref<engine::Text>> objectiveLines;
    std::vector<engine::Ref<engine::Image>> objectiveMarks;
    std::vector<std::string> markSprites;  // 0 not reached, 1 reached
    int totalBonus = 0;
    std::vector<std::string> completeStatus;  // what was saved for the stage

    static void bind(engine::ClassInfo<LevelCompleteUIController>& c);
    void awake() override;
    void start() override;
    void calculateScores();
    void DoubleReward() { WatchVideo(); }
    void WatchVideo();
    void OnFinished(int type);
    void Next();
    void PlayAnimation();
    void PlayStarSound();
    void GiveLevelCompleteGift();
    bool rewarded() const { return rewarded_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void saveProgress();
    void showObjectives();
    void countTasks();
    bool rewarded_ = false;
};
