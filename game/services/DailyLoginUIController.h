#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/DailyBonusController.h"

// Menu screen 9, the daily spin wheel: the free spin, spin tokens and spins bought for 3 gold.
class DailyLoginUIController : public engine::Behaviour {
public:
    engine::Ref<DailyBonusController> refBonus;
    engine::Ref<engine::Button> playBtn, buyspinBtn;
    engine::Ref<engine::GameObject> rewardPanel;
    engine::Ref<engine::Text> rewardText, spinsCountText;
    int spinsAvailable = 0;

    static constexpr int spinPrice = 3;

    static void bind(engine::ClassInfo<DailyLoginUIController>& c);

    // "Exit", "Play", "buySpin"; others do nothing.
    void ButtonPressed(const std::string& action);
    void checkAndSpin();
    void spinComplete(int choice, bool val);
    void showRewardPopUp(int id);
    void rewardOK();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool freeSpinAvailable() const;
    void setButtons(bool play, bool buy);
    void refreshButtons();
    void showCount();
};
