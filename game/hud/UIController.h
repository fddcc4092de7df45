#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stage/StageHud.h"

class GiftUIController;
class HudPlayerRegistry;
class NewFPSWeaponsUIController;
class RunTimePopHandler;
class GameSceneController;
class StoreManager;

// The in-stage HUD, one per gameplay scene: turns the HUD's buttons into commands on the
// player, the wallet and the stage, keeps the counters and bars up to date and opens and closes
// the stage's panels and screens. Most buttons call the router ButtonClicks with an action.
class UIController : public engine::Behaviour, public StageHud {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using Label = engine::Ref<engine::Text>;

    bool isFire = false;
    float gernadePressTime = 0;
    int gernadesVal = 5;  // the stage's own grenade count
    float armourVal = 100;
    int gunId = 0;
    int count = 0;                                         // fingers on the drag-look area
    engine::Ref<engine::Component> refAllGameControllers;  // a HudPlayerRegistry
    std::vector<ObjectRef> allControllersUI;               // HUD panel per controller id
    std::vector<ObjectRef> guns;
    ObjectRef playerAnimator;  // carries the animation handler and the grenade thrower
    engine::Ref<NewFPSWeaponsUIController> refNewWeapon;
    engine::Ref<RunTimePopHandler> runtimePopUp;
    engine::Ref<GiftUIController> GiftUI;
    Label airStrikeCountText, mediPackCount, gernadesCount, limitedMissilesCountText;
    // The soldier's own grenade count (his panel's grenade button): while he is the one
    // played, the status strip's count follows it.
    Label soldierGrenades;
    Label levelProgressCount, LevelProgressTotalCount, lvlNumb, gameTime;
    engine::Ref<engine::Image> playerHealthSlider, playerArmourSlider, missionStats;
    ObjectRef playerArmourButton;
    engine::Ref<engine::CanvasGroup> shotTextBadge, enemyBadge;
    ObjectRef playerDamageEffect, playerBloodEffect;  // told "Showeffect"
    ObjectRef loading, introPanel, withoutIntro, descriptionPanel, pauseUI, storeUI, storePopUpUI,
        retryUI, levelCompleteUI, levelFailedUI, fader, reloadingFiller, reloadingBtn, dangerAlert,
        AddBulletsBtn;

    static constexpr const char* kMenuScene = "MainMenuNew";
    static constexpr int kAmmoPrice = 500;

    static void bind(engine::ClassInfo<UIController>& c);
    void awake() override;
    void start() override;
    void update() override;

    // Buttons. The HUD template and the scenes call these by name, misspellings included
    // ("RocketFiredFormLimited", "hideDescriptionpanel", "Gernade..."): keep them as written.
    void ButtonClicks(std::string method);
    void RocketFired(int refId);
    void RocketFiredFormLimited();
    void hideDescriptionpanel();
    void MovementTapped(std::string direction);
    void crouchTapped();
    void AddAmmos();
    void DragDown();
    void DragUp();
    void changeController();
    void WeaponSwitcher(int idToSwitch);
    void ShowStorePopUp(int id);
    void storePopUpCancel(int id);
    void showStore();
    void hideStore();
    void OpenInApp();
    void GiveGift(int id);
    void GiveGiftVideo(int id);
    void GiftCB();
    void updateUIAfterGift() { UpdateAllLabels(); }
    void GernadeFired();  // the throw, 0.5 s after the press (scheduled by name)

    // The stage's side (StageHud) and the other operations of the scene.
    void showLoading() override;
    void HideLoading() override;
    void setLoadingSliderVal(float) override {}
    void ShowIntroPanel() override;
    void ShowWithOutIntroPanel() override;
    void ShowDescriptionPanel(const std::string& text) override;
    void setTime(const std::string& t, bool alert) override;
    void setHealth(float h) override;
    void setArmourHealth(float h) override;
    void hideArmourBar() override;
    void showDamageEffect() override;
    void showBloodEffect() override;
    void setMissionStats(float h) override;
    void setMissionStatsCount(int current, int tot) override;
    void showShotTypeText(const std::string& t) override;
    void disableShotText();
    void ShowDangerAlert() override;
    void HideDangerAlert() override;
    void playAlertSound();
    void showRetryPopUp() override;
    void showCompletePopUp() override;
    void showFailedPopUp() override;
    void ShowLevelCompleteUI() override;
    void ShowLevelFailedUI() override;
    void ShowRunTimePopup(int id);
    void ShowRunTimePopup(const std::string& msg) override;
    void ShowRunTimePopup(const std::string& msg, engine::GameObject* g);
    void EnableCurrentControllerUI() override;
    void DisableCurrentControllerUI();
    void ShowCurrentControllerJoystick(bool show) override;
    void AlertBullets(bool alert) override;
    void DisabLeAllControls() override;
    void UpdateAllLabels();
    void initialiseUI();
    void ShowLevelNumb();
    void showReloadingBtn() override;
    void hideReloadingBtn() override;
    void showReloadingGunFiller() override;
    void disableBadge();
    void ShowPauseUI();
    // Play goes on after a continue bought on the failure screen: its fader goes and the
    // current controller's controls come back.
    void resumeAfterFailure();

private:
    HudPlayerRegistry* registry();
    // The player's animation handler (its object also throws the grenade); scene data, or
    // the scene's object carrying one when the HUD was placed without it.
    engine::GameObject* animator();
    static void sendTo(ObjectRef& ref, const char* typeName, const char* message);
    GameSceneController* stage() const;
    static StoreManager* wallet();
    int currentId();
    engine::GameObject* currentPanel();
    void setCurrentPanel(bool on);
    void enableMainControls();
    void rocketCounted();
    void throwGernade();
    void changeGun();
    void airStrike();
    void mediPack();
    void armourPressed();
    void pause();
    void skipIntroPressed();
    void showArmourBar();
    void setAirStrikeLabel();
    void setMediPackLabel();
    void setMissileLabel();
    void setGernadeLabel();
    static void show(const ObjectRef& go, bool on);
    static void setTimeScale(float s);

    bool bulletsAlerted_ = false;
};
