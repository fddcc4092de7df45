/*
 * Runs the quit dialog: enabling it shows the question panel, and its buttons quit the game, close
 * the dialog, return to screen 0 or open a link.
 */
#include "game/services/ExitUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/ServiceCalls.h"

void ExitUIController::bind(engine::ClassInfo<ExitUIController>& c) {
    c.field("description", &ExitUIController::description)
        .method("ExitClicked", &ExitUIController::ExitClicked)
        .method("YesPressed", &ExitUIController::YesPressed)
        .method("NoPressed", &ExitUIController::NoPressed)
        .method("PlayAnimation", &ExitUIController::PlayAnimation);
}

void ExitUIController::onEnable() {
    PlayAnimation();
}

// Hides the panel again, so the next enabling starts from a hidden panel and PlayAnimation brings
// it back.
void ExitUIController::onDisable() {
    if (auto* d = description.get()) d->gameObject()->setActive(false);
}

void ExitUIController::PlayAnimation() {
    auto* d = description.get();
    if (!d) return;
    // The caption is set before the panel is activated, so the panel appears with its question in
    // place.
    if (auto* t = d->gameObject()->getComponentInChildren<engine::Text>(true))
        t->setLocalized(kQuestion);
    d->gameObject()->setActive(true);
}

void ExitUIController::YesPressed() {
    engine::Platform::requestQuit();
}

void ExitUIController::NoPressed() {
    ServiceCalls::playClick();
    // Destruction is delayed by 0.13 seconds, so the object outlives this call for a moment.
    engine::destroy(gameObject(), 0.13f);
    engine::Resources::unloadUnusedAssets();
}

void ExitUIController::ExitClicked(std::string action) {
    if (action == "Cancel") {
        ServiceCalls::showScreen(0, "ExitUIController");
    } else {
        // An action with no link gives an empty string and opens nothing, but the click still
        // sounds.
        std::string link = ServiceCalls::linkFor(action);
        if (!link.empty()) ServiceCalls::openLink(link, "ExitUIController");
    }
    ServiceCalls::playClick();
}
