/*
 * Counts requests to show the rate-us dialog and creates it from a template when the count passes
 * a limit that grows by one each time.
 */
#include "game/services/RateUsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameController.h"
#include "game/data/ManagerLifetime.h"

void RateUsController::bind(engine::ClassInfo<RateUsController>& c) {
    c.field("showAfter", &RateUsController::showAfter)
        .field("triggerCount", &RateUsController::triggerCount)
        .method("showWindow", &RateUsController::showWindowOver);
}

void RateUsController::awake() {
    if (!ManagerLifetime::keepFirst(isCreated, this)) return;
    GameController::Instance()->rateUsController = this;
}

void RateUsController::showWindowOver(engine::Ref<engine::GameObject> parent) {
    showWindow(parent ? parent->transform() : nullptr);
}

void RateUsController::showWindow(engine::Transform* parent) {
    // With showAfter at 3, calls one to three return here and the fourth goes on; the limit
    // becomes 4 and the count 0, so the next turn is five calls later.
    if (++triggerCount <= showAfter) return;
    ++showAfter;
    triggerCount = 0;
    auto tpl = engine::Resources::loadTemplate(kTemplate);
    // The counters have already moved on, so a missing template uses up this turn.
    if (!tpl) {
        engine::Log::info("RateUsController :: showWindow : no template");
        return;
    }
    engine::GameObject* go = engine::instantiate(tpl, parent);
    go->transform()->setAsLastSibling();
    go->transform()->setLocalPosition({0, 0, 0});
    go->transform()->setLocalScale({1, 1, 1});
    auto* rect = go->getComponent<engine::RectTransform>();
    if (!rect) rect = go->addComponent<engine::RectTransform>();
    // Anchors at opposite corners with zero offsets make the dialog fill its parent.
    rect->setAnchors({0, 0}, {1, 1});
    rect->setOffsetMin({0, 0});
    rect->setOffsetMax({0, 0});
    go->setActive(true);
}
