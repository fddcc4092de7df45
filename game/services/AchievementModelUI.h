#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/AchievementModel.h"

class AchievementsManager;

// One row of the achievements list.
class AchievementModelUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> claimButton, claimedText, claimed;
    engine::Ref<engine::Text> heading, details, stepsCount, reward;
    engine::Ref<engine::Image> progressVal, rewardImage;
    std::vector<std::string> rewardSprites;  // [0] cash, [1] gold
    std::vector<int> rewardDetails;

    static void bind(engine::ClassInfo<AchievementModelUI>& c);

    // `m` lives in the achievements manager's list; the row forgets it when that manager is gone.
    void setModel(AchievementModel* m);
    AchievementModel* model() const;
    void updateUI();
    void setRewardDetails();
    void ClaimPressed();

private:
    AchievementModel* model_ = nullptr;
    engine::Ref<AchievementsManager> owner_;
};
