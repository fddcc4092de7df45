/*
 * Plays the stage-complete show as two chains that start together in intro(). One is a coroutine
 * that times voice, music, slide-out and fades, and ends by messaging callBackRoot. The other runs
 * through tween callbacks: the top bar arrives, the badge bounces in, then the stars appear one
 * after another. The chains don't wait for each other; only their durations keep the stars ahead
 * of the slide-out. awake() must store the resting positions before anything moves, since outro()
 * and onDisable() return to them.
 */
#include "game/hud/CompleteAnimationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/hud/HudSounds.h"
#include "game/hud/StageObjectives.h"
#include "game/hud/UiTween.h"

namespace {

void setTimeScale(float s) {
    engine::Time::setTimeScale(s, "CompleteAnimationController");
}

void showRect(const engine::Ref<engine::RectTransform>& r, bool on) {
    if (r) r->gameObject()->setActive(on);
}

}  // namespace

void CompleteAnimationController::bind(engine::ClassInfo<CompleteAnimationController>& c) {
    c.field("top", &CompleteAnimationController::top)
        .field("bottom", &CompleteAnimationController::bottom)
        .field("badge", &CompleteAnimationController::badge)
        .field("textDesc", &CompleteAnimationController::textDesc)
        .field("completeClips", &CompleteAnimationController::completeClips)
        .field("callBackRoot", &CompleteAnimationController::callBackRoot)
        .field("middleBg", &CompleteAnimationController::middleBg)
        .field("bg", &CompleteAnimationController::bg)
        .field("stars", &CompleteAnimationController::stars)
        .field("starsSprites", &CompleteAnimationController::starsSprites)
        .method("SetCallBack", &CompleteAnimationController::SetCallBack)
        .method("PlayStars", &CompleteAnimationController::PlayStars);
}

void CompleteAnimationController::awake() {
    if (bottom) bottomDefaultPos = bottom->anchoredPosition();
    if (top) TopBarDefaultPos = top->anchoredPosition();
    if (badge) badgeScaleDefault = badge->transform()->localScale();
}

void CompleteAnimationController::onEnable() {
    if (middleBg) middleBg->setAlpha(0);
    if (bg) bg->setAlpha(0);
    startCoroutine(intro(), "intro");
}

// Puts bars and badge back at their stored start, so the next showing can slide them in again even
// if this one was cut short.
void CompleteAnimationController::onDisable() {
    if (bottom) bottom->setAnchoredPosition(bottomDefaultPos);
    if (top) top->setAnchoredPosition(TopBarDefaultPos);
    if (badge) badge->transform()->setLocalScale(badgeScaleDefault);
}

void CompleteAnimationController::playClip(size_t i) {
    // A missing or empty clip is skipped, so a short completeClips list just means silence.
    if (i < completeClips.size() && completeClips[i]) HudSounds::given(completeClips[i]);
}

engine::Routine CompleteAnimationController::intro() {
    playClip(0);
    if (top) {
        UiTween::moveScaled(top.get(), {top->anchoredPosition().x, 240}, 0.8f)
            ->onComplete([this] { topArrived(); }, this);
    }
    if (bottom) {
        UiTween::moveScaled(bottom.get(), {bottom->anchoredPosition().x, -240}, 0.8f)
            ->onComplete([this] { showRect(textDesc, true); }, this);
    }
    // At normal speed the voice comes at 1 s, the music at 2 s and the slide-out at 4.6 s. The
    // stars are done by about 3.2 s: 0.8 for the bar, 0.8 for the badge and 1.6 for the stars.
    co_await engine::seconds(1);
    HudSounds::gameCompleteVoice();
    setTimeScale(1);
    co_await engine::seconds(1);
    HudSounds::gameCompleteMusic();
    co_await outro();
}

void CompleteAnimationController::topArrived() {
    // Without a badge there is no bounce to wait for, so the stars start at once.
    if (!badge) return PlayStars();
    showRect(badge, true);
    engine::Tweens::scale(badge->transform(), {1, 1, 0}, 0.8f)
        ->setEase(engine::Ease::OutBounce)
        .onComplete([this] { PlayStars(); }, this);
    playClip(1);
}

engine::Routine CompleteAnimationController::outro() {
    co_await engine::seconds(2.6f);
    showRect(textDesc, false);
    // Only y returns to the stored value; x stays where the bar is now.
    if (top) UiTween::moveScaled(top.get(), {top->anchoredPosition().x, TopBarDefaultPos.y}, 1);
    if (bottom) {
        UiTween::moveScaled(bottom.get(), {bottom->anchoredPosition().x, bottomDefaultPos.y}, 1);
    }
    setTimeScale(1);
    co_await engine::seconds(0.5f);
    if (badge) UiTween::moveScaled(badge.get(), {badge->anchoredPosition().x, 200}, 0.6f);
    if (bg) {
        // Fades the backdrop in by 0.1 every 0.04 s, so from 0 it takes about ten steps, or 0.4 s.
        // The final setAlpha(1) removes any overshoot from adding fractions.
        while (bg->alpha() < 1) {
            bg->setAlpha(bg->alpha() + 0.1f);
            co_await engine::seconds(0.04f);
        }
        bg->setAlpha(1);
    }
    if (middleBg) {
        // A flash: jumps to full and drops by 0.12 every 0.02 s, passing zero on the ninth step,
        // after about 0.18 s.
        middleBg->setAlpha(1);
        while (middleBg->alpha() > 0) {
            middleBg->setAlpha(middleBg->alpha() - 0.12f);
            co_await engine::seconds(0.02f);
        }
    }
    co_await engine::seconds(0.2f);
    // Comes last, so the receiver hears of the end only after the fades are over.
    SetCallBack();
}

void CompleteAnimationController::SetCallBack() {
    if (callBackRoot) callBackRoot->sendMessage("PlayAnimation");
}

void CompleteAnimationController::SetStarsCompletion() {
    // Built afresh for each showing; the screen has already saved the same status.
    completeStatusString = StageObjectives::rateSelected();
}

void CompleteAnimationController::setStar(size_t k) {
    // A stage with fewer objectives than stars leaves the rest hidden.
    if (k >= stars.size() || k >= completeStatusString.size() || !stars[k]) return;
    const std::string& entry = completeStatusString[k];
    size_t colon = entry.find(':');
    // Entries have the form "name:flag", and the text after the first colon must be exactly "1".
    // "2:1" is earned; "2:0", "2:10" and "2" are not.
    bool earned =
        colon != std::string::npos && entry.compare(colon + 1, std::string::npos, "1") == 0;
    size_t sprite = earned ? 1 : 0;
    if (auto* image = stars[k]->getComponent<engine::Image>();
        image && sprite < starsSprites.size()) {
        image->setSprite(starsSprites[sprite]);
    }
    if (earned) HudSounds::collectStar();
    // Shown only after its sprite is set, so the star doesn't appear with the wrong picture.
    stars[k]->gameObject()->setActive(true);
}

void CompleteAnimationController::PlayStars() {
    SetStarsCompletion();
    // The first star is prepared here because each later one is prepared by the callback of the
    // star before it.
    setStar(0);
    auto seq = engine::Tweens::sequence();
    seq->appendInterval(0.4f);
    for (size_t k = 0; k < stars.size() && k < 3; ++k) {
        if (!stars[k]) continue;
        seq->append(engine::Tweens::scale(stars[k]->transform(), {1, 1, 1}, 0.4f)
                        ->setEase(engine::Ease::InBounce)
                        .onComplete([this, k] { setStar(k + 1); }, this));
    }
}
