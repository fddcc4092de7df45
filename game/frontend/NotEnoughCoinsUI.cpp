/*
 * Handles the store's coin shortage panel: OK goes back through the store controller, and closing
 * the panel hides the congratulations window and refreshes the store.
 */
#include "game/frontend/NotEnoughCoinsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "game/frontend/StoreUIController.h"

void NotEnoughCoinsUI::bind(engine::ClassInfo<NotEnoughCoinsUI>& c) {
    c.field("videoBtn", &NotEnoughCoinsUI::videoBtn)
        .field("refStoreUI", &NotEnoughCoinsUI::refStoreUI)
        .field("congratsWindow", &NotEnoughCoinsUI::congratsWindow)
        .method("OkBtnClicked", &NotEnoughCoinsUI::OkBtnClicked)
        .method("WatchVideo", &NotEnoughCoinsUI::WatchVideo);
}

void NotEnoughCoinsUI::start() {
    if (videoBtn) videoBtn->setColor(engine::Color{1, 1, 1, 1});
}

void NotEnoughCoinsUI::OkBtnClicked() {
    if (refStoreUI) refStoreUI->BackClicked();
}

// Runs however the panel is closed, so the store's display is updated without relying on the OK
// button.
void NotEnoughCoinsUI::onDisable() {
    if (congratsWindow) congratsWindow->setActive(false);
    if (refStoreUI) refStoreUI->UpdateUI();
}
