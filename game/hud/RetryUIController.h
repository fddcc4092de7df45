#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The continue window a loss opens: 5 s of stage time to pay cash or watch a video and go on;
// when the bar runs out (or the player refuses) the failure sequence begins.
class RetryUIController : public engine::Behaviour {
public:
    float windowActiveTime = 0;
    engine::Ref<engine::Text> detail;
    engine::Ref<engine::Text> priceText;  // the cash button's label: the price of this continue
    engine::Ref<engine::Image> timerSprite;
    bool isTimerOn = false;
    int retryCount = 0;

    static void bind(engine::ClassInfo<RetryUIController>& c);
    void update() override;
    void cancel();
    void retryPressed() { ContinueWithCashOrGold(); }
    void ContinueWithCashOrGold();
    void ContinueWithVideo();
    void RewardedVideoCallBack(int type);
    int price() const { return 500 + 500 * retryCount; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool open() const;
    bool continueStage();
};
