/*
 * Shows the message bar in three forms: a numbered message, a text that hides itself, and a text
 * that stops time until it is tapped. Each form cancels pending hides, so an earlier message's
 * timer cannot close a newer one. Hiding goes through disablePopup, which sets the time scale back
 * to 1, and then Disable a second later. OnClick notifies the waiting object and then takes the
 * same path.
 */
#include "game/hud/RunTimePopHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "game/hud/UiTween.h"

namespace {
void setTimeScale(float s) {
    engine::Time::setTimeScale(s, "RunTimePopHandler");
}
}  // namespace

void RunTimePopHandler::bind(engine::ClassInfo<RunTimePopHandler>& c) {
    c.field("text", &RunTimePopHandler::text)
        .field("winStrings", &RunTimePopHandler::winStrings)
        .field("btn", &RunTimePopHandler::btn)
        .field("topBar", &RunTimePopHandler::topBar)
        .method("disablePopup", &RunTimePopHandler::disablePopup)
        .method("Disable", &RunTimePopHandler::Disable)
        .method("OnClick", &RunTimePopHandler::OnClick);
}

void RunTimePopHandler::onEnable() {
    if (!topBar) return;
    // A message that waits for its tap pauses the stage, so the bar slides on the real clock.
    engine::Ref<RunTimePopHandler> self(this);
    UiTween::move(topBar.get(), {topBar->anchoredPosition().x, -125}, 0.6f, engine::Ease::OutBounce)
        ->onComplete(
            [self] {
                // The text appears only once the slide is complete; onDisable turns it off again
                // for the next showing.
                if (self && self->text) self->text->setEnabled(true);
            },
            this);
}

void RunTimePopHandler::onDisable() {
    if (text) text->setEnabled(false);
}

void RunTimePopHandler::setLabel(const std::string& s) {
    if (text) text->setText(s);
}

// Both steps are cancelled because a hide may be waiting at either one: before disablePopup, or in
// the second between it and Disable.
void RunTimePopHandler::cancelHides() {
    cancelInvoke("disablePopup");
    cancelInvoke("Disable");
}

void RunTimePopHandler::showPopUp(int popUpId) {
    if (btn) btn->setActive(false);
    cancelHides();
    // Ids 1 and 2 schedule no hide, while 3 starts one after 1.2 seconds. Other ids leave the old
    // text in place.
    if (popUpId == 1) {
        setLabel(winStrings.empty() ? "Great Work, You Won!!!" : engine::Random::pick(winStrings));
    } else if (popUpId == 2) {
        setLabel("You are Dead!!!");
    } else if (popUpId == 3) {
        setLabel("weldone larkay!!!");
        invoke("disablePopup", 1.2f);
    }
}

void RunTimePopHandler::showPopUp(const std::string& msg) {
    if (btn) btn->setActive(false);
    setLabel(msg);
    cancelHides();
    // The object goes inactive about 3.2 seconds after this call: 2.2 here plus the 1 in
    // disablePopup.
    invoke("disablePopup", 2.2f);
}

void RunTimePopHandler::showPopUp(const std::string& msg, engine::GameObject* g) {
    cancelHides();
    if (btn) btn->setActive(true);
    setLabel(msg);
    // Kept so that OnClick can tell this object about the tap.
    sendingObj = g;
    setTimeScale(0);
}

void RunTimePopHandler::disablePopup() {
    setTimeScale(1);
    invoke("Disable", 1);
}

void RunTimePopHandler::Disable() {
    gameObject()->setActive(false);
    if (btn) btn->setActive(false);
}

void RunTimePopHandler::OnClick() {
    if (sendingObj) sendingObj->sendMessage("EventreceiverCB");
    // Cleared after the message is sent, so a second tap during the closing second does not send
    // it again.
    sendingObj.reset();
    disablePopup();
    setTimeScale(1);
}
