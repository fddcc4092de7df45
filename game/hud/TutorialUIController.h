#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

// Walks the player through the HUD in eleven steps: each shows a hint and the control it points
// at, and waits, paused, for the tap that leads to the next. The last marks the tutorial done.
class TutorialUIController : public engine::Behaviour {
public:
    static constexpr int kSteps = 11;
    std::vector<engine::Ref<engine::GameObject>> steps;        // hint per step, step 1 first
    std::vector<engine::Ref<engine::GameObject>> stepsTarget;  // control per step
    int id = 0;                                                // the step shown next (0-based)
    float timeClicked = 0;                                     // real time of the last accepted tap

    static void bind(engine::ClassInfo<TutorialUIController>& c);
    void start() override;
    void ShowTutorial();
    void ClickAt(std::string action);
    void ActiveAfterDelay();
    void DisableBtns();
    void EnableBtns();

private:
    static int stepNumber(const std::string& action);  // "Step3" -> 3; 0 for anything else
    void show(const std::vector<engine::Ref<engine::GameObject>>& list, int index, bool on);
    void setTouchCondition(bool on);
};
