/*
 * Turns the pointer's angle around the slider into a value from 0 to 1 and shows it as image fill,
 * degrees and rotation. Entering starts the TrackPointer coroutine and leaving stops it. The down
 * and up handlers only set isPointerDown, which the coroutine checks each frame.
 */
#include "game/hud/RadialSlider.h"

#include "engine/core/RefField.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInputModule.h"

void RadialSlider::bind(engine::ClassInfo<RadialSlider>& c) {
    c.field("isPointerDown", &RadialSlider::isPointerDown).field("img", &RadialSlider::img);
}

void RadialSlider::onPointerEnter(engine::PointerEventData&) {
    // onPointerExit stops the coroutine by this name, so the two strings must match.
    startCoroutine(TrackPointer(), "TrackPointer");
}
void RadialSlider::onPointerExit(engine::PointerEventData&) {
    stopCoroutine("TrackPointer");
}
void RadialSlider::onPointerDown(engine::PointerEventData&) {
    isPointerDown = true;
}
void RadialSlider::onPointerUp(engine::PointerEventData&) {
    isPointerDown = false;
}

float RadialSlider::valueAt(engine::Vec2 local) {
    // With y negated, atan2 gives -180 to 180 degrees, which the sum maps to 0 to 1, growing
    // clockwise from the left. Straight up, (0, 1), gives -90, so (-90 + 180) / 360 = 0.25;
    // straight right gives 0.5 and straight down 0.75.
    return (std::atan2(-local.y, local.x) * engine::math::kRad2Deg + 180) / 360;
}

engine::Routine RadialSlider::TrackPointer() {
    auto* caster = gameObject()->getComponentInParent<engine::GraphicRaycaster>();
    auto* module = engine::findObjectOfType<engine::UiInputModule>();
    if (!caster || !module) {
        engine::Log::warning("Could not find GraphicRaycaster and/or StandaloneInputModule");
    }
    std::shared_ptr<const engine::UiCamera> camera = caster ? caster->eventCamera() : nullptr;
    // Touch sends enter before down, so the loop waits for the press instead of ending.
    while (true) {
        auto* rect = getComponent<engine::RectTransform>();
        engine::Vec2 local;
        if (isPointerDown && rect &&
            engine::RectUtility::screenPointToLocalPointInRectangle(
                rect, engine::Input::pointerPosition(), camera.get(), local)) {
            show(valueAt(local));
        }
        // Reached on both paths, so the loop gives up the frame even while nothing is pressed.
        co_await engine::nextFrame();
    }
}

void RadialSlider::show(float value) {
    if (auto* image = getComponent<engine::Image>()) image->setFillAmount(value);
    if (auto* label = gameObject()->getComponentInChildren<engine::Text>()) {
        // The cast drops the fraction: 0.25 shows 90, and 0.999 shows 359.
        label->setText(std::to_string(int(value * 360)));
    }
    // The angle is negative to turn the opposite way from a positive z rotation: 0.25 gives -90.
    if (img) img->setLocalRotation(engine::math::euler(0, 0, value * -360));
}
