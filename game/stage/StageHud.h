#pragma once
#include <string>

// What the stage and the weapons ask of the in-stage HUD. The HUD component implements it; they
// find it in the scene by this type, so none of them needs the HUD's header.
class StageHud {
public:
    virtual ~StageHud() = default;

    virtual void showLoading() = 0;
    virtual void HideLoading() = 0;
    virtual void setLoadingSliderVal(float value) = 0;
    virtual void ShowIntroPanel() = 0;
    virtual void ShowWithOutIntroPanel() = 0;
    virtual void ShowDescriptionPanel(const std::string& text) = 0;
    virtual void ShowCurrentControllerJoystick(bool show) = 0;

    virtual void setMissionStats(float fill) = 0;
    virtual void setMissionStatsCount(int current, int total) = 0;
    virtual void setTime(const std::string& text, bool alert) = 0;
    virtual void setHealth(float health) = 0;
    virtual void setArmourHealth(float armour) = 0;
    virtual void hideArmourBar() = 0;
    virtual void ShowRunTimePopup(const std::string& message) = 0;
    virtual void showDamageEffect() = 0;
    virtual void showBloodEffect() = 0;
    virtual void showShotTypeText(const std::string& text) = 0;
    virtual void ShowDangerAlert() = 0;
    virtual void HideDangerAlert() = 0;

    // The continue window (health or time ran out).
    virtual void showRetryPopUp() = 0;
    virtual void showCompletePopUp() = 0;
    virtual void showFailedPopUp() = 0;
    virtual void ShowLevelCompleteUI() = 0;
    virtual void ShowLevelFailedUI() = 0;
    // Spelled as the HUD's bound method is.
    virtual void DisabLeAllControls() = 0;
    virtual void EnableCurrentControllerUI() = 0;

    // The shown gun: its ammunition count warns when low, and its reload bar and button.
    virtual void AlertBullets(bool alert) = 0;
    virtual void showReloadingGunFiller() = 0;
    virtual void showReloadingBtn() = 0;
    virtual void hideReloadingBtn() = 0;
};
