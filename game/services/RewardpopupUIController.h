#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class CanvasGroup;
}  // namespace engine

// The timed popup that shows what was just paid: the reward's picture pops in, the cash or gold
// picture flies to the counters, then the popup ends as its endCB says.
class RewardpopupUIController : public engine::Behaviour {
public:
    engine::Ref<engine::Image> reward;
    int rewardCount = 0;
    int rewardType = 0;  // 0 cash, 1 gold, 2 and up other
    std::string defaultImage;
    int endCB = 1;  // 1 hide the popup at the end, 0 menu screen 0, other: stay
    std::vector<engine::Ref<engine::Image>> spritesToMove;  // fly-ins: [0] cash, [1] gold
    engine::Ref<engine::CanvasGroup> cg;

    static constexpr float kRevealDelay = 0.5f;
    static constexpr float kFlyDelay = 1.7f;
    static constexpr float kFlySeconds = 1.2f;

    static void bind(engine::ClassInfo<RewardpopupUIController>& c);

    void enableAndSet(const std::string& img, int rewardType1, int rewardC);
    void enableWithDefault();
    void okPressed();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine showSequence();
    static void playTweens(engine::GameObject* go);
    static void resetTweens(engine::GameObject* go);
};
