#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

class RewardpopupUIController;

// Menu screen 10: the daily task and achievement tabs and the shared reward popup.
class TaskPanelUI : public engine::Behaviour {
public:
    int screenId = 0;  // the shown tab
    std::vector<engine::Ref<engine::GameObject>> panelsArray, selectedPanel;
    engine::Ref<RewardpopupUIController> rewardScreen;
    std::vector<std::string> rewardSprites;  // [0] is shown

    static void bind(engine::ClassInfo<TaskPanelUI>& c);

    void setSelectedBtn(int id);
    void Exit();
    void enableById();
    void PlayRewardAnimation();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void showTab(int id, bool on);
};
