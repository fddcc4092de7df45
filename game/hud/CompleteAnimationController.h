#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// The stage-complete animation: bars and badge slide in, one star per objective shows whether
// it was reached, bars slide out and the screen is told ("PlayAnimation") that it may show its
// buttons. It only shows the objective status; the screen saved it when it opened.
class CompleteAnimationController : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> top, bottom, badge, textDesc;
    engine::Vec2 bottomDefaultPos{0}, TopBarDefaultPos{0};
    engine::Vec3 badgeScaleDefault{1};
    std::vector<engine::AudioClipRef> completeClips;
    engine::Ref<engine::GameObject> callBackRoot;
    engine::Ref<engine::CanvasGroup> middleBg, bg;
    std::vector<engine::Ref<engine::RectTransform>> stars;
    std::vector<std::string> starsSprites;  // 0 not earned, 1 earned
    std::vector<std::string> completeStatusString;

    static void bind(engine::ClassInfo<CompleteAnimationController>& c);
    void awake() override;
    void start() override { completeStatusString.clear(); }
    void SetCallBack();
    void PlayStars();
    void SetStarsCompletion();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine intro();
    engine::Routine outro();
    void topArrived();
    void setStar(size_t k);
    void playClip(size_t i);
};
