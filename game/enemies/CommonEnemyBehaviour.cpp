/*
 * Handles what happens to an enemy when it is hit: damage, sounds, health bar, death and cash
 * reward. ApplyDamage() is the entry; a surviving enemy shows its bar for a moment, while a
 * killing hit goes through ObjectDead() to the reward. Other components on the object learn of it
 * through the gotHitAtBase and DiedAtBase messages. A separate marker records that the enemy was
 * recently aimed at and expires in updateTargetMarker().
 */
#include "game/enemies/CommonEnemyBehaviour.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/hud/UIPopUpManager.h"

void CommonEnemyBehaviour::bind(engine::ClassInfo<CommonEnemyBehaviour>& c) {
    c.inherits<EnemyModel>()
        .field("bullet", &CommonEnemyBehaviour::bullet)
        .field("muzzleFlash", &CommonEnemyBehaviour::muzzleFlash)
        .field("hitEffect", &CommonEnemyBehaviour::hitEffect)
        .field("fireOrigin", &CommonEnemyBehaviour::fireOrigin)
        .field("hitSound", &CommonEnemyBehaviour::hitSound)
        .field("deadSound", &CommonEnemyBehaviour::deadSound)
        .field("fireSound", &CommonEnemyBehaviour::fireSound)
        .field("coinsDropSound", &CommonEnemyBehaviour::coinsDropSound)
        .field("deadClips", &CommonEnemyBehaviour::deadClips)
        .field("healthSlider", &CommonEnemyBehaviour::healthSlider)
        .field("canShowSlider", &CommonEnemyBehaviour::canShowSlider)
        .field("delayDestroy", &CommonEnemyBehaviour::delayDestroy)
        .field("CoinsEffect", &CommonEnemyBehaviour::CoinsEffect)
        .method("showBar", &CommonEnemyBehaviour::showBar)
        .method("HideBar", &CommonEnemyBehaviour::HideBar)
        .method("ObjectDead", &CommonEnemyBehaviour::ObjectDead)
        .method("ShowCoinsParticle", &CommonEnemyBehaviour::ShowCoinsParticle)
        .method("enemyOnTarget", &CommonEnemyBehaviour::enemyOnTarget);
}

void CommonEnemyBehaviour::ApplyDamage(float damageVal, std::string part, float delayDestroyRef,
                                       bool useForce) {
    // Stored before the dead check, so even a hit on a dead enemy replaces both values.
    delayDestroy = delayDestroyRef;
    canUseForce = useForce;
    if (enemyState == State::dead) {
        HideBar();
        return;
    }
    if (part == "Head") {
        isheadShot = true;
        // Replaces the weapon's damage, so a head shot kills any enemy with 110 health or less.
        damageVal = 110;
    }
    health -= damageVal;
    if (health <= 0) {
        // Set before ObjectDead() sends its message, so a further hit during or after death
        // returns early and pays no second reward.
        enemyState = State::dead;
        health = 0;
        isDead = true;
        playDeathSounds();
        ObjectDead();
        return;
    }
    playHitSound();
    showBar();
    gameObject()->sendMessage("gotHitAtBase");
}

void CommonEnemyBehaviour::playDeathSounds() {
    // Without deadSound the template has no death sounds at all, coins included.
    if (!deadSound) return;
    int index = engine::Random::range(0, static_cast<int>(deadClips.size()));
    // With no clips in the list the index is not used and deadSound plays instead.
    const engine::AudioClipRef& clip = deadClips.empty() ? deadSound : deadClips[index];
    engine::Vec3 at = transform()->position();
    if (clip) engine::AudioSource::playClipAtPoint(clip, at, 1);
    if (!coinsDropSound) return;
    if (auto* source = gameObject()->getComponent<engine::AudioSource>()) {
        source->playOneShot(coinsDropSound, 1);
    }
}

void CommonEnemyBehaviour::playHitSound() {
    if (!hitSound) return;
    // Only one of the possible draws lets the sound through, so most hits are silent.
    if (engine::Random::range(0, 6) != 1) return;
    engine::AudioSource::playClipAtPoint(hitSound, transform()->position(), 1);
}

void CommonEnemyBehaviour::showBar() {
    if (!healthSlider || !canShowSlider) return;
    healthSlider->gameObject()->setActive(true);
    // The bar is scaled to a health of 100, so 45 left shows as 0.45.
    healthSlider->setValue(health / 100.f);
    // Restarts the countdown, so the bar stays up until 1.4 seconds after the latest hit.
    cancelInvoke("HideBar");
    invoke("HideBar", 1.4f);
}

void CommonEnemyBehaviour::HideBar() {
    if (healthSlider) healthSlider->gameObject()->setActive(false);
}

// Pays a reward on each call; that it happens once per death rests on the dead check in
// ApplyDamage().
void CommonEnemyBehaviour::ObjectDead() {
    gameObject()->sendMessage("DiedAtBase");
    HideBar();
    ShowCoinsParticle();
}

int CommonEnemyBehaviour::drawCashReward() {
    return engine::Random::range(40, 80);
}

std::string CommonEnemyBehaviour::rewardText(int cash) {
    return std::to_string(cash) + "  $$$";
}

void CommonEnemyBehaviour::ShowCoinsParticle() {
    if (CoinsEffect) {
        // Placed at the enemy but left behind: it does not follow the falling body.
        if (engine::GameObject* coins = engine::instantiate(CoinsEffect)) {
            coins->transform()->setParent(transform());
            coins->transform()->setLocalPosition(engine::Vec3(0));
            // Detaching keeps the world position, so the zero offset under the enemy becomes the
            // enemy's own place.
            coins->transform()->setParent(nullptr);
        }
    }
    // Drawn once and used for both the text and the payment, so the amount shown is the amount
    // added. Either manager may be absent without stopping the other.
    int cash = drawCashReward();
    GameController* gc = GameController::Instance();
    if (gc && gc->uiPopUpManager) gc->uiPopUpManager->RewardCoinsText(rewardText(cash));
    if (gc && gc->storeManager) gc->storeManager->addCash(cash);
}

void CommonEnemyBehaviour::enemyOnTarget() {
    targetTime = engine::Time::time();
    isOntarget = true;
}

// Needs to be called regularly for the marker to expire. Each enemyOnTarget() renews it: aimed at
// 10 s, it clears on the first call after 11 s.
void CommonEnemyBehaviour::updateTargetMarker() {
    if (isOntarget && engine::Time::time() - targetTime > 1) isOntarget = false;
}
