/*
 * Runs a prize wheel whose result is fixed before the pointer moves. ChoiceRandom picks a slot by
 * its chance, stores the prize id and starts a coroutine that turns the pointer to it. When the
 * pointer arrives, EndRandomChoice hands the prize to the login screen. settle ends a running spin
 * early and skips that report, so its caller must deal with the prize itself.
 */
#include "game/services/DailyBonusController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "game/services/DailyLoginUIController.h"
#include "game/services/ProbabilityController.h"

void DailyBonusController::bind(engine::ClassInfo<DailyBonusController>& c) {
    c.field("BonusItems", &DailyBonusController::BonusItems)
        .field("Arrow", &DailyBonusController::Arrow)
        .field("SpineSound", &DailyBonusController::SpineSound)
        .field("ChoiceEndedSound", &DailyBonusController::ChoiceEndedSound)
        .field("BonusGanado", &DailyBonusController::BonusGanado)
        .field("isRegularSpin", &DailyBonusController::isRegularSpin)
        .field("id", &DailyBonusController::id)
        .method("ChoiceRandom", &DailyBonusController::ChoiceRandom)
        .method("EndRandomChoice", &DailyBonusController::EndRandomChoice);
}

void DailyBonusController::ChoiceRandom(bool isRegular) {
    // No slots: nothing to pick and no tick spacing.
    if (BonusItems.empty()) {
        engine::Log::warning("VX :: spin wheel has no slots");
        return;
    }
    BonusGanado = ProbabilityController::ChoiceRandom(BonusItems);
    if (BonusGanado >= 0 && BonusGanado <= 7) {
        engine::Log::info("VX :: bonus index " + std::to_string(BonusGanado));
    }
    isRegularSpin = isRegular;
    // Stored before the turn starts, so the prize is known even if settle cuts the spin short.
    id = BonusItems[size_t(BonusGanado)].ID;
    float start = Arrow ? Arrow->localEulerAngles().z : 0.f;
    int turns = engine::Random::range(5, 9);
    // An absolute angle, not a distance. From 30 degrees with 5 turns and a slot at 90, the target
    // is 1890; the pointer turns 1860 and stops at 1890, which is 90 on the dial.
    float target = 360.f * float(turns) + BonusItems[size_t(BonusGanado)].Angle;
    spinning_ = true;
    current_ = start;
    target_ = target;
    startCoroutine(rotate(start, target, 2.f), "rotate");
}

void DailyBonusController::settle() {
    if (!spinning_) return;
    stopCoroutine("rotate");
    // Turns only what is left, since rotate keeps current_ equal to the angle already reached.
    if (Arrow) Arrow->rotate(engine::Vec3(0, 0, 1), target_ - current_);
    current_ = target_;
    spinning_ = false;
}

engine::Routine DailyBonusController::rotate(float start, float target, float speed) {
    const engine::Vec3 axis(0, 0, 1);
    float current = start;
    // Whole-number division: 8 slots tick every 45 degrees, 7 slots every 51.
    float tick = float(360 / int(BonusItems.size()));
    float nextTick = start + tick;
    while (true) {
        // The step shrinks with the distance left, which slows the pointer down. The added speed
        // of 2 keeps steps above zero near the end, so the target is passed and the loop can stop.
        // With 1890 degrees to go and a frame of 0.02 seconds, the step is 1892 x 0.02 x 0.5 =
        // 18.92.
        float delta = ((target - current) + speed) * engine::Time::deltaTime() * 0.5f;
        if (current + delta > target) break;
        current += delta;
        current_ = current;
        if (current >= nextTick) {
            if (SpineSound) SpineSound->play();
            // Counted from the present angle, so one large step over several slots gives one tick,
            // not a burst.
            nextTick = current + tick;
        }
        if (Arrow) Arrow->rotate(axis, delta);
        co_await engine::seconds(0.02f);
    }
    // The last step would overshoot, so the exact remainder is turned instead and the pointer
    // lands on the slot.
    if (Arrow) Arrow->rotate(axis, target - current);
    current_ = target;
    // Cleared before the report, so the screen already finds the wheel at rest.
    spinning_ = false;
    EndRandomChoice();
}

void DailyBonusController::EndRandomChoice() {
    if (ChoiceEndedSound) ChoiceEndedSound->play();
    if (auto* screen = engine::findObjectOfType<DailyLoginUIController>()) {
        screen->spinComplete(id, isRegularSpin);
    }
}
