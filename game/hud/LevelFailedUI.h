#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/hud/BaseUI.h"

// The failure screen: why the stage was lost, a video for bonus cash, a paid (or video)
// continue, replay and menu.
class LevelFailedUI : public BaseUI {
public:
    static constexpr int kVideoCash = 500;
    engine::Ref<engine::Text> failedString;
    engine::Ref<engine::GameObject> congratsWindow;
    engine::Ref<engine::GameObject> videoBtn;
    engine::Ref<engine::Text> continuePriceText;  // the paid continue's label: its price
    int retrycount = 1;

    static void bind(engine::ClassInfo<LevelFailedUI>& c);
    void start() override;
    void setFailedStringAccordingToMode();
    int continuePrice() const { return retrycount * 1000; }
    void showPrice();
    void WatchVideo();
    void OnFinished(int type);
    void CongratsOkBtn();
    void ContinueWithCashOrGold();
    void ContinueWithVideo();
    void RewardedVideoCallBack(int type);

protected:
    void onDisable() override;

private:
    bool resumePlay();
};
