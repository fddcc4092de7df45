#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/TaskModel.h"

class DailyTaskManager;

// One row of the daily task list.
class TaskModelUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> claimButton, claimed;
    engine::Ref<engine::Text> heading, details, stepsCount, reward;
    std::vector<int> rewardDetails;
    std::vector<std::string> rewardSprites;  // [0] cash, [1] gold
    engine::Ref<engine::Image> progressVal, rewardImage;

    static void bind(engine::ClassInfo<TaskModelUI>& c);

    // `m` lives in the task manager's list; the row forgets it when that manager is gone.
    void setModel(TaskModel* m);
    TaskModel* model() const;
    void updateUI();
    void setRewardDetails();
    void ClaimPressed();

private:
    TaskModel* model_ = nullptr;
    engine::Ref<DailyTaskManager> owner_;
};
