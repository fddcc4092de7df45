/*
 * Switches between tabs, with screenId as the shared record of the current one. Enabling the
 * screen shows that tab, and disabling hides it without changing screenId, so the same tab comes
 * back. A claim in a task row reaches the reward popup through PlayRewardAnimation().
 */
#include "game/services/TaskPanelUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "game/services/DailyRewards.h"

#if __has_include("game/services/RewardpopupUIController.h")
#include "game/services/RewardpopupUIController.h"
// Set only when the popup class's header is present; without it rewardScreen is left out of the
// bound fields.
#define DAILY_HAS_REWARD_POPUP 1
#endif

void TaskPanelUI::bind(engine::ClassInfo<TaskPanelUI>& c) {
    c.field("screenId", &TaskPanelUI::screenId)
        .field("panelsArray", &TaskPanelUI::panelsArray)
        .field("selectedPanel", &TaskPanelUI::selectedPanel)
#ifdef DAILY_HAS_REWARD_POPUP
        .field("rewardScreen", &TaskPanelUI::rewardScreen)
#endif
        .field("rewardSprites", &TaskPanelUI::rewardSprites)
        .method("setSelectedBtn", &TaskPanelUI::setSelectedBtn)
        .method("Exit", &TaskPanelUI::Exit)
        .method("enableById", &TaskPanelUI::enableById)
        .method("PlayRewardAnimation", &TaskPanelUI::PlayRewardAnimation);
}

void TaskPanelUI::showTab(int id, bool on) {
    // A negative id must be refused before the cast, which would turn it into a huge index. Each
    // list has its own bounds check, so their lengths may differ.
    if (id < 0) return;
    size_t i = size_t(id);
    if (i < panelsArray.size()) DailyRewards::setActive(panelsArray[i].get(), on);
    if (i < selectedPanel.size()) DailyRewards::setActive(selectedPanel[i].get(), on);
}

void TaskPanelUI::onEnable() {
    enableById();
}

void TaskPanelUI::onDisable() {
    showTab(screenId, false);
}

void TaskPanelUI::enableById() {
    showTab(screenId, true);
}

void TaskPanelUI::setSelectedBtn(int id) {
    if (id == screenId) return;
    // The old tab is hidden while screenId still names it.
    showTab(screenId, false);
    screenId = id;
    showTab(screenId, true);
    DailyRewards::playClickSound();
}

void TaskPanelUI::Exit() {
    DailyRewards::showScreen(0, "TaskPanelUI :: Exit");
    DailyRewards::playClickSound();
}

void TaskPanelUI::PlayRewardAnimation() {
    std::string sprite = rewardSprites.empty() ? std::string() : rewardSprites[0];
    DailyRewards::showRewardPopup(rewardScreen, sprite, 0, 0);
}
