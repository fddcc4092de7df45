#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"

// The not-enough-cash panel: slides in and offers a rewarded video worth 500 cash.
class NotEnoughCreditUI : public engine::Behaviour {
public:
    static constexpr int kVideoCash = 500;
    engine::Ref<engine::RectTransform> leftBar, bottomBar, crossBtn, videoBtn;
    engine::TemplateRef notAvailVideoText;  // a floating text
    engine::TemplateRef congratsWindow;     // the reward window
    engine::Vec2 leftBarDefaultPos{0}, bottomBarDefault{0};

    static void bind(engine::ClassInfo<NotEnoughCreditUI>& c);
    void WatchVideo();
    void RewardedVideoCB(int type);
    void Cancel();

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void showCross();
    void videoNotAvailable();
};
