/*
 * Puts popups on screen in two ways. Three bars that already exist are picked by name, given a
 * record and switched on, while the reward window, the cash panel and the floating texts are fresh
 * copies of templates made on each call. The copies go through one shared helper and are then
 * placed and activated by their own factory. The names for pause and level completion show no bar
 * here; they only set the time scale to 0.
 */
#include "game/hud/UIPopUpManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "game/data/GameController.h"
#include "game/hud/AnimatedText.h"
#include "game/hud/PopUpBaseUI.h"
#include "game/hud/UiPlace.h"

void UIPopUpManager::bind(engine::ClassInfo<UIPopUpManager>& c) {
    c.field("smallPopUpBar", &UIPopUpManager::smallPopUpBar)
        .field("mediumPopUpBar", &UIPopUpManager::mediumPopUpBar)
        .field("largePopUpBar", &UIPopUpManager::largePopUpBar)
        .method("ShowPauseUI", &UIPopUpManager::ShowPauseUI)
        .method("ShowLevelCompleteUI", &UIPopUpManager::ShowLevelCompleteUI)
        .method("ActionCallBack", &UIPopUpManager::ActionCallBack);
}

void UIPopUpManager::awake() {
    // Other code reaches the manager through this slot, so it is filled as early as awake.
    GameController::Instance()->uiPopUpManager = this;
}

// The steps run in a fixed order: callback, time stop, bar lookup, record check. "Pause" and
// "LevelComplete" therefore work with a null record, and an unknown name returns without a
// warning.
void UIPopUpManager::ShowPopUp(const std::string& name, PopUpBasePtr basePopUp) {
    if (basePopUp) {
        // The record is shared and may be held after this call, so the callback tests its
        // reference at the moment it runs instead of using `this` directly.
        engine::Ref<UIPopUpManager> self(this);
        basePopUp->callback = [self](const std::string& b) {
            if (self) self->ActionCallBack(b);
        };
    }
    if (name == "Pause" || name == "LevelComplete") {
        return engine::Time::setTimeScale(0, "UIPopUpManager");
    }
    engine::GameObject* target = bar(name);
    if (!target) return;
    auto* ui = target->getComponent<PopUpBaseUI>();
    // A bar shown without a record would have nothing to show and nothing to hide it by.
    if (!ui || !basePopUp) {
        return engine::Log::warning("UIPopUpManager :: ShowPopUp : nothing to show in " + name);
    }
    // The record goes in before activation, so the bar already has its data when it is switched
    // on.
    ui->setBase(basePopUp);
    target->setActive(true);
}

void UIPopUpManager::ShowPopUp(const std::string& name, const std::string& title,
                               const std::string& description, float screenStayTime) {
    // A new record for each call, passed to the other overload so that it gets the same callback
    // and checks.
    auto record = std::make_shared<PopUpBase>();
    record->name = name;
    record->title = title;
    record->description = description;
    record->screenStayTime = screenStayTime;
    ShowPopUp(name, record);
}

// Matching is exact and case-sensitive. Null means either an unknown name or a bar that was never
// assigned, and the caller treats both alike.
engine::GameObject* UIPopUpManager::bar(const std::string& name) const {
    if (name == "SmallPopUp") return smallPopUpBar.get();
    if (name == "MediumPopUp") return mediumPopUpBar.get();
    if (name == "LargePopUp") return largePopUpBar.get();
    return nullptr;
}

void UIPopUpManager::ShowPauseUI() {
    engine::Time::setTimeScale(0, "UIPopUpManager");
}
void UIPopUpManager::ShowLevelCompleteUI() {
    engine::Time::setTimeScale(0, "UIPopUpManager");
}

void UIPopUpManager::ActionCallBack(const std::string& button) {
    engine::Log::info("UIPopUpManager :: ActionCallBack : " + button);
}

// The copy becomes a child of this manager. Activating it is left to the caller, after placement.
engine::GameObject* UIPopUpManager::copy(const char* templateName) {
    engine::TemplateRef t = engine::Resources::loadTemplate(templateName);
    return t ? engine::instantiate(t, transform()) : nullptr;
}

engine::GameObject* UIPopUpManager::InitAndGetRewardPopup() {
    engine::GameObject* go = copy("CongratsScreen");
    if (!go) return nullptr;
    go->transform()->setAsLastSibling();
    UiPlace::stretch(go);
    go->setActive(true);
    return go;
}

engine::GameObject* UIPopUpManager::InitNotEnoughCashPopUp() {
    engine::GameObject* go = copy("NotEnoughCashUI");
    if (!go) return nullptr;
    UiPlace::stretch(go);
    go->setActive(true);
    return go;
}

engine::GameObject* UIPopUpManager::NotEnoughText(const std::string& desc) {
    engine::GameObject* go = copy("NotEnoughAnimatedText");
    if (!go) return nullptr;
    go->transform()->setLocalPosition({0, 0, 0});
    // The finger's place in this rectangle as fractions of it, used as the anchored position.
    engine::Vec2 where{0, 0};
    auto* rect = UiPlace::rect(gameObject());
    if (engine::RectUtility::screenPointToLocalPointInRectangle(
            rect, engine::Input::pointerPosition(), nullptr, where)) {
        engine::Rect r = rect->rect();
        engine::Vec2 size = r.size();
        // A pointer at local (200, 0) in a rectangle with min (-400, -300) and size (800, 600)
        // gives (0.75, 0.5). The size test keeps an empty rectangle from causing a division by
        // zero.
        if (size.x > 0 && size.y > 0) where = (where - r.min()) / size;
    }
    UiPlace::rect(go)->setAnchoredPosition(where);
    go->transform()->setLocalScale({1, 1, 1});
    if (auto* text = go->getComponent<AnimatedText>()) text->setLocalized(desc);
    go->setActive(true);
    return go;
}

engine::GameObject* UIPopUpManager::RewardCoinsText(const std::string& desc) {
    engine::GameObject* go = copy("RewardPointsText");
    if (!go) return nullptr;
    UiPlace::at(go, {0, 80});
    // `desc` is displayed as given, whereas NotEnoughText passes its own through setLocalized.
    if (auto* text = go->getComponent<AnimatedText>()) text->setText(desc);
    go->setActive(true);
    return go;
}
