#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "game/hud/PopUpBase.h"
#include "game/stage/StagePopUps.h"

// The scene's popups: three reusable bars and the factories of the reward window, the
// not-enough-cash panel and the floating texts. One per scene; the last made is the one in
// GameController's slot.
class UIPopUpManager : public engine::Behaviour, public StagePopUps {
public:
    engine::Ref<engine::GameObject> smallPopUpBar, mediumPopUpBar, largePopUpBar;

    static void bind(engine::ClassInfo<UIPopUpManager>& c);
    void awake() override;

    void ShowPopUp(const std::string& name, PopUpBasePtr basePopUp);
    void ShowPopUp(const std::string& name, const std::string& title,
                   const std::string& description, float screenStayTime) override;
    void ShowPauseUI();
    void ShowLevelCompleteUI();
    void ActionCallBack(const std::string& button);

    // Copies of the resource templates under this manager, shown; null when a template is
    // missing. The reward window is stretched over the manager and drawn on top.
    engine::GameObject* InitAndGetRewardPopup();
    engine::GameObject* InitNotEnoughCashPopUp();
    engine::GameObject* NotEnoughText(const std::string& desc);
    engine::GameObject* RewardCoinsText(const std::string& desc);

private:
    engine::GameObject* bar(const std::string& name) const;
    engine::GameObject* copy(const char* templateName);
};
