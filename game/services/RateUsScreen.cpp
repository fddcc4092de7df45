/*
 * Animates the rating dialog's panels into place and handles its buttons. awake records where the
 * panels rest, onEnable plays the slides from there, and onDisable stops them and puts the panels
 * back, so the dialog can be enabled again from the same start. The buttons open links, return to
 * screen 0 or destroy the dialog.
 */
#include "game/services/RateUsScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/ServiceCalls.h"

using engine::Ease;
using engine::Tweens;
using engine::Vec2;

namespace {

// Both callbacks go through a Ref instead of the raw pointer, because the panel may be destroyed
// while the tween still runs; then reads give zero and writes are dropped.
engine::TweenPtr slide(engine::RectTransform* rect, Vec2 to, float seconds, Ease ease) {
    engine::Ref<engine::RectTransform> r(rect);
    auto t = Tweens::anchorPos(
        rect, [r] { return r ? r->anchoredPosition() : Vec2(0); },
        [r](Vec2 v) {
            if (r) r->setAnchoredPosition(v);
        },
        to, seconds);
    t->setEase(ease);
    return t;
}

}  // namespace

void RateUsScreen::bind(engine::ClassInfo<RateUsScreen>& c) {
    c.field("top", &RateUsScreen::top)
        .field("bottom", &RateUsScreen::bottom)
        .field("hotGames", &RateUsScreen::hotGames)
        .field("textDesc", &RateUsScreen::textDesc)
        .field("desc", &RateUsScreen::desc)
        .method("YesPressed", &RateUsScreen::YesPressed)
        .method("NoPressed", &RateUsScreen::NoPressed)
        .method("ExitClicked", &RateUsScreen::ExitClicked)
        .method("PlayAnimation", &RateUsScreen::PlayAnimation);
}

// Must read the positions before PlayAnimation moves anything, since onDisable restores exactly
// these values.
void RateUsScreen::awake() {
    if (auto* r = top.get()) defaultTopPos = r->anchoredPosition();
    if (auto* r = bottom.get()) defaultBottomPos = r->anchoredPosition();
    if (auto* r = hotGames.get()) defaultHotGamesPos = r->anchoredPosition();
}

// The description object stays hidden until the top panel has arrived; the slide's completion
// callback shows it.
void RateUsScreen::onEnable() {
    PlayAnimation();
    if (auto* t = textDesc.get()) t->setActive(false);
}

// The top slide takes 0.3 seconds and the bottom one follows for 1.1, so the sequence lasts about
// 1.4. The hot-games slide is started by the top slide's completion, outside the sequence, and
// runs alongside the bottom one from 0.3 to 1.1. Without a top panel, neither the description nor
// the hot-games panel is brought in.
void RateUsScreen::PlayAnimation() {
    if (auto* d = desc.get()) d->setLocalized(kQuestion);
    auto seq = Tweens::sequence();
    if (auto* t = top.get()) {
        engine::Ref<RateUsScreen> self(this);
        seq->append(slide(t, {40, -160}, 0.3f, Ease::Linear)
                        ->onComplete(
                            [self] {
                                // The dialog may be gone by the time the slide completes, so it is
                                // looked up again here.
                                auto* s = self.get();
                                if (!s) return;
                                if (auto* td = s->textDesc.get()) td->setActive(true);
                                if (auto* h = s->hotGames.get())
                                    slide(h, {0, -54}, 0.8f, Ease::OutBounce);
                            },
                            this));
    }
    if (auto* b = bottom.get()) seq->append(slide(b, {0, 29}, 1.1f, Ease::InOutBounce));
}

void RateUsScreen::onDisable() {
    // Tweens are stopped before the positions are restored; a running one would move its panel
    // away again.
    for (auto* r : {top.get(), bottom.get(), hotGames.get()})
        if (r) Tweens::kill(r);
    if (auto* r = top.get()) r->setAnchoredPosition(defaultTopPos);
    if (auto* r = bottom.get()) r->setAnchoredPosition(defaultBottomPos);
    if (auto* r = hotGames.get()) r->setAnchoredPosition(defaultHotGamesPos);
    if (auto* t = textDesc.get()) t->setActive(false);
    if (auto* d = desc.get()) d->setLocalized(kQuestion);
}

// The Escape key closes the dialog, and only the dialog.
void RateUsScreen::update() {
    if (ServiceCalls::takeEscape()) NoPressed();
}

void RateUsScreen::YesPressed() {
    ServiceCalls::openLink(ServiceCalls::linkFor("RateUs"), "RateUsScreen");
}

void RateUsScreen::NoPressed() {
    // Destruction comes 0.13 seconds later, and a second press or Escape can arrive in between.
    // The flag lets only the first one through and is not reset.
    if (closing_) return;
    closing_ = true;
    ServiceCalls::playClick();
    engine::destroy(gameObject(), 0.13f);
    engine::Resources::unloadUnusedAssets();
}

void RateUsScreen::ExitClicked(std::string action) {
    ServiceCalls::playClick();
    if (action == "Cancel") {
        ServiceCalls::showScreen(0, "RateUsScreen");
        return;
    }
    // An action without a link opens nothing; the click has already sounded.
    std::string link = ServiceCalls::linkFor(action);
    if (!link.empty()) ServiceCalls::openLink(link, "RateUsScreen");
}
