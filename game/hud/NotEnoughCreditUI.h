#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"

// The not-enough-cash panel: slides in and offers a rewarded video worth 500 cash. It answers one
// refusal only: hidden with the window it covers, or once the screen that opened it is left, it
// is gone, so a later visit never finds it still there.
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
    // The screen the refusal belongs to, when the panel sits beside it rather than inside it.
    void belongsTo(engine::GameObject* screen);
    void update() override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Ref<engine::GameObject> owner_;
    bool owned_ = false;
    void showCross();
    void videoNotAvailable();
};
