#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

class LoadingGamePlay;

// The main menu screen (id 0): its buttons open the other screens, a video pays free cash, the
// store links open, and the drop-down chooses the language.
class MainMenuUIController : public engine::Behaviour {
public:
    engine::AudioClipRef clickClip;
    engine::Ref<engine::GameObject> freeCashScreen, watchVideoScreen;
    engine::Ref<LoadingGamePlay> loadingGamePlay;
    std::string Language;
    engine::Ref<engine::Dropdown> dropdown;
    int change = 0;

    static void bind(engine::ClassInfo<MainMenuUIController>& c);

    void ButtonClick(std::string act);
    void Play();
    void ExitPressed();
    void ratePressed();
    void moreGamesPressed();
    void settingPressed();
    void InfosPressed();
    void ShowWatchScreen();
    void HideWatchScreen();
    void WatchVideo();
    void OnFinished(int type);
    void InstantiateCongratsWindow();
    // The drop-down's value-changed handler: `value` is the index chosen.
    void FuctionDropdown(int value);
    void setLanguage();

    // Scheduled by name.
    void ShowRateUs();
    void showBanner();
    void ShowFreeCashScreen();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void playOwnClick();
    bool enabledOnce_ = false;
};
