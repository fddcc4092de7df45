/*
 * Gives StageHud's operations empty bodies, so a caller holding a StageHud can make its calls
 * without first testing whether a HUD exists. The class adds no state and drops its arguments, so
 * calls may come in any order and be repeated freely. Each body is marked override, so changing a
 * signature in StageHud stops this file compiling until it follows.
 */
#pragma once
#include "game/stage/StageHud.h"

// Stands in for a missing HUD: every operation does nothing.
class NoStageHud final : public StageHud {
public:
    void showLoading() override {}
    void HideLoading() override {}
    void setLoadingSliderVal(float) override {}
    void ShowIntroPanel() override {}
    void ShowWithOutIntroPanel() override {}
    void ShowDescriptionPanel(const std::string&) override {}
    void ShowCurrentControllerJoystick(bool) override {}
    void setMissionStats(float) override {}
    void setMissionStatsCount(int, int) override {}
    void setTime(const std::string&, bool) override {}
    void setHealth(float) override {}
    void setArmourHealth(float) override {}
    void hideArmourBar() override {}
    void ShowRunTimePopup(const std::string&) override {}
    void showDamageEffect() override {}
    void showBloodEffect() override {}
    void showShotTypeText(const std::string&) override {}
    void ShowDangerAlert() override {}
    void HideDangerAlert() override {}
    // No popup opens here, so no answer to one can come back through this class.
    void showRetryPopUp() override {}
    void showCompletePopUp() override {}
    void showFailedPopUp() override {}
    void ShowLevelCompleteUI() override {}
    void ShowLevelFailedUI() override {}
    void DisabLeAllControls() override {}
    void EnableCurrentControllerUI() override {}
    void AlertBullets(bool) override {}
    void showReloadingGunFiller() override {}
    void showReloadingBtn() override {}
    void hideReloadingBtn() override {}
};
