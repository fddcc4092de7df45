/*
 * Runs the tutorial as a chain of taps: ShowTutorial opens the saved step, ClickAt closes the
 * tapped one, and ActiveAfterDelay opens the next shortly afterwards. The time scale is 0 while a
 * step waits and 1 in between, and id carries the next index across the delay. Hints and controls
 * are parallel lists, so index i in both belongs to step i + 1.
 */
#include "game/hud/TutorialUIController.h"

#include "engine/core/RefField.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchPad.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/data/Constants.h"

namespace {
void setTimeScale(float s) {
    engine::Time::setTimeScale(s, "TutorialUIController");
}
}  // namespace

void TutorialUIController::bind(engine::ClassInfo<TutorialUIController>& c) {
    c.field("steps", &TutorialUIController::steps)
        .field("stepsTarget", &TutorialUIController::stepsTarget)
        .method("ShowTutorial", &TutorialUIController::ShowTutorial)
        .method("ClickAt", &TutorialUIController::ClickAt)
        .method("ActiveAfterDelay", &TutorialUIController::ActiveAfterDelay)
        .method("DisableBtns", &TutorialUIController::DisableBtns)
        .method("EnableBtns", &TutorialUIController::EnableBtns);
}

// Taps come while the stage is paused, so they are timed on the real clock.
void TutorialUIController::start() {
    timeClicked = engine::Time::unscaledTime();
}

void TutorialUIController::ShowTutorial() {
    int s = Constants::GetCurrentTutorialStep();
    // The saved step counts from 1 and must fit both lists. The check comes before the pause, so a
    // bad value leaves the stage running.
    if (s < 1 || s > int(steps.size()) || s > int(stepsTarget.size())) {
        engine::Log::warning("TutorialUIController :: ShowTutorial : no step " + std::to_string(s));
        return;
    }
    setTimeScale(0);
    // Every control is hidden first, so that of the listed controls only this step's is on screen.
    DisableBtns();
    show(steps, s - 1, true);
    show(stepsTarget, s - 1, true);
}

void TutorialUIController::ClickAt(std::string action) {
    setTimeScale(1);
    float now = engine::Time::unscaledTime();
    if (now - timeClicked < 0.4f) return;
    // Only accepted taps move the mark, so a burst of rejected taps cannot prolong the 0.4 second
    // wait.
    timeClicked = now;
    DisableBtns();
    int k = stepNumber(action);
    if (k < 1 || k > kSteps) {
        engine::Log::warning("TutorialUIController :: ClickAt : unknown action " + action);
        return;
    }
    show(steps, k - 1, false);
    // The tapped step's 1-based number is also the next step's 0-based index: "Step3" stores 3,
    // which selects the fourth hint.
    id = k;
    // The last step returns before scheduling, so no delayed call pauses the stage again.
    if (k == kSteps) {
        Constants::setTutorialComplete();
        EnableBtns();
        return;
    }
    invoke("ActiveAfterDelay", 0.05f);
}

void TutorialUIController::ActiveAfterDelay() {
    show(steps, id, true);
    show(stepsTarget, id, true);
    setTimeScale(0);  // each step waits for its tap with the stage paused
}

int TutorialUIController::stepNumber(const std::string& action) {
    // One or two digits must follow "Step", which keeps the result at 99 or less. "Step12" still
    // parses as 12; ClickAt rejects it by range.
    if (action.rfind("Step", 0) != 0 || action.size() == 4 || action.size() > 6) return 0;
    int k = 0;
    for (size_t i = 4; i < action.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(action[i]))) return 0;
        k = k * 10 + (action[i] - '0');
    }
    return k;
}

void TutorialUIController::show(const std::vector<engine::Ref<engine::GameObject>>& list, int index,
                                bool on) {
    // Bad indexes and empty slots are ignored, so the lists may have gaps.
    if (index >= 0 && index < int(list.size()) && list[index]) list[index]->setActive(on);
}

// A target may carry any of the three control types; those it has receive the same flag.
void TutorialUIController::setTouchCondition(bool on) {
    for (auto& target : stepsTarget) {
        if (!target) continue;
        if (auto* b = target->getComponent<engine::TouchButton>())
            b->setDisableWhenTouchScreenInactive(on);
        if (auto* j = target->getComponent<engine::VirtualJoystick>())
            j->disableWhenTouchScreenInactive = on;
        if (auto* p = target->getComponent<engine::TouchPad>())
            p->disableWhenTouchScreenInactive = on;
    }
}

void TutorialUIController::DisableBtns() {
    setTouchCondition(false);
    for (auto& target : stepsTarget) {
        if (target) target->setActive(false);
    }
}

void TutorialUIController::EnableBtns() {
    // As in DisableBtns, the flag is written before the objects are switched.
    setTouchCondition(true);
    for (auto& target : stepsTarget) {
        if (target) target->setActive(true);
    }
}
