/*
 * Slides in two bars, reveals the close button, then waits for a video or a cancel. A finished
 * video comes back through RewardedVideoCB, which pays the wallet, opens the reward window and
 * destroys the panel. Hiding the panel destroys it too, and so does losing the screen named in
 * belongsTo, which update checks each frame.
 */
#include "game/hud/NotEnoughCreditUI.h"

#include "engine/core/RefField.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/hud/AnimatedText.h"
#include "game/hud/CongratsUIController.h"
#include "game/hud/RewardedVideo.h"
#include "game/hud/UiPlace.h"
#include "game/hud/UiTween.h"
#include "game/stage/EventManager.h"

void NotEnoughCreditUI::bind(engine::ClassInfo<NotEnoughCreditUI>& c) {
    c.field("leftBar", &NotEnoughCreditUI::leftBar)
        .field("bottomBar", &NotEnoughCreditUI::bottomBar)
        .field("crossBtn", &NotEnoughCreditUI::crossBtn)
        .field("videoBtn", &NotEnoughCreditUI::videoBtn)
        .field("notAvailVideoText", &NotEnoughCreditUI::notAvailVideoText)
        .field("congratsWindow", &NotEnoughCreditUI::congratsWindow)
        .method("WatchVideo", &NotEnoughCreditUI::WatchVideo)
        .method("RewardedVideoCB", &NotEnoughCreditUI::RewardedVideoCB)
        .method("Cancel", &NotEnoughCreditUI::Cancel);
}

// The resting positions are read before the tweens start, because onDisable puts the bars back
// there.
void NotEnoughCreditUI::onEnable() {
    if (leftBar) {
        leftBarDefaultPos = leftBar->anchoredPosition();
        UiTween::move(leftBar.get(), {394, leftBarDefaultPos.y}, 1, engine::Ease::InQuad);
    }
    // With no bottom bar there is no tween whose end could reveal the close button, so it is shown
    // at once.
    if (!bottomBar) return showCross();
    bottomBarDefault = bottomBar->anchoredPosition();
    UiTween::move(bottomBar.get(), {bottomBarDefault.x, 34}, 1, engine::Ease::InOutBounce)
        ->onComplete([this] { showCross(); }, this);
}

void NotEnoughCreditUI::showCross() {
    if (!crossBtn) return;
    crossBtn->gameObject()->setActive(true);
    if (videoBtn) {
        // The punch ignores the time scale, so it still plays while the stage is paused.
        engine::Tweens::punchScale(videoBtn->transform(), crossBtn->transform()->localScale(), 1.2f,
                                   6, 1)
            ->setIgnoreTimeScale(true);
    }
}

void NotEnoughCreditUI::onDisable() {
    if (crossBtn) crossBtn->gameObject()->setActive(false);
    if (leftBar) leftBar->setAnchoredPosition(leftBarDefaultPos);
    if (bottomBar) bottomBar->setAnchoredPosition(bottomBarDefault);
    engine::destroy(gameObject());
}

// The flag is kept beside the reference because a destroyed screen leaves the reference empty,
// just like a panel that never had an owner. Passing null leaves the panel unowned.
void NotEnoughCreditUI::belongsTo(engine::GameObject* screen) {
    owner_ = engine::Ref<engine::GameObject>(screen);
    owned_ = screen != nullptr;
}

// A panel beside its screen is not disabled along with it, so the screen's state is polled here.
void NotEnoughCreditUI::update() {
    if (owned_ && (!owner_ || !owner_->activeInHierarchy())) engine::destroy(gameObject());
}

// Drops the pending callback if this panel stored it.
void NotEnoughCreditUI::onDestroy() {
    RewardedVideo::forget(this);
}

void NotEnoughCreditUI::WatchVideo() {
    // The panel may be destroyed while the video plays. The callback holds a checked reference
    // instead of a bare pointer, and does nothing once the panel is gone.
    engine::Ref<NotEnoughCreditUI> self(this);
    auto done = [self](int type) {
        if (self) self->RewardedVideoCB(type);
    };
    if (!RewardedVideo::show(this, done, {1, 2, 3})) videoNotAvailable();
}

void NotEnoughCreditUI::videoNotAvailable() {
    if (!notAvailVideoText) return;
    engine::GameObject* go = engine::instantiate(notAvailVideoText, transform());
    if (auto* text = go->getComponent<AnimatedText>())
        text->setLocalized("Video Not Available !!!!");
    UiPlace::underPointer(go, UiPlace::rect(gameObject()));
    go->setActive(true);
}

void NotEnoughCreditUI::RewardedVideoCB(int) {
    if (auto* wallet = GameController::Instance()->storeManager.get()) wallet->addCash(kVideoCash);
    // The reward window goes under the panel's parent, not the panel, so it outlives the destroy
    // below.
    engine::Transform* parent = transform()->parent();
    if (congratsWindow) {
        engine::GameObject* go = engine::instantiate(congratsWindow, parent);
        UiPlace::stretch(go);
        go->setActive(true);
        if (auto* window = go->getComponent<CongratsUIController>()) {
            window->setReward(std::to_string(kVideoCash));
        }
    }
    engine::destroy(gameObject());
    // Sent after the cash is added, so listeners that read the balance see the new amount.
    EventManager::UpdateStoreUI();
}

void NotEnoughCreditUI::Cancel() {
    engine::destroy(gameObject());
}
