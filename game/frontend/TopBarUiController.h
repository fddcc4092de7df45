#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class StoreManager;
class UIScreensHandler;

// The strip above every menu screen: gold, cash and experience, Back (or Exit on the main
// menu), a rate-us link, game-services buttons and a video for free cash.
class TopBarUiController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> exitBtn, backBtn, watchVideoScreen;
    engine::Ref<engine::Text> coinsCount, cashCount, xpCount;
    engine::Ref<StoreManager> refStoreManager;
    engine::Ref<UIScreensHandler> refScreenHandler;

    static void bind(engine::ClassInfo<TopBarUiController>& c);

    void ButtonClicks(std::string action);
    void showBtnAccordingToScreen(int id);
    void ShowBackBtn(bool show);
    void ShowExitBtn(bool show);
    void updateTopBar();
    void updateEventCB();
    void ShowWatchScreen();
    void HideWatchScreen();
    void WatchVideo();
    void OnFinished(int type);
    void InstantiateCongratsWindow();

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    StoreManager* wallet();
    UIScreensHandler* switcher();
};
