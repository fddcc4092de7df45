/*
 * Plays one frame of a stage per tick(): screens that need a tap come first, then the waits before
 * the start and after the end, then fight(). fight() reloads, picks a target, feeds the look axes
 * and decides whether the fire button stays down. The button stays pressed between frames, so the
 * branches that leave the fight call letGo(). reload() and hold() share clipSince_, the time the
 * clip last changed, which is how a stalled burst is noticed.
 */
#include "app/StageBot.h"

#include <algorithm>
#include <cmath>

#include "app/BotHands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiDriver.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"
#include "game/enemies/CommonEnemyBehaviour.h"
#include "game/hud/RetryUIController.h"
#include "game/player/AllGameControllers.h"
#include "game/player/WeaponController.h"
#include "game/player/camerarotate.h"
#include "game/player/playerrotate.h"
#include "game/stage/GameSceneController.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace {

// Defined before the paths built from it, since globals in one file are initialised in order of
// definition.
const std::string kHud = "GameplayHUD/";
const std::string kFire = kHud + "Controls/Controller1/Fire";
const std::string kReload = kHud + "Controls/Controller1/Reload";
constexpr int kDefaultMask = ~(1 << 8 | 1 << 12);  // not the player, not the view weapon
constexpr float kSightRange = 300;
constexpr float kTurnRate = 240;  // degrees per second at most
constexpr float kTurnShare = 0.4f;  // of the error closed per frame
constexpr float kDeg = 180.f / 3.14159265f;

// Picks the short way round. From a facing of 170 to a wanted -170 the difference is -340, which
// becomes 20.
float wrap180(float a) {
    while (a > 180) a -= 360;
    while (a < -180) a += 360;
    return a;
}

CommonEnemyBehaviour* livingEnemy(engine::GameObject* go) {
    auto* e = go ? go->getComponent<CommonEnemyBehaviour>() : nullptr;
    return e && !e->isDead ? e : nullptr;
}

// Where to aim on an enemy: the head when he has one, else a little above his origin.
engine::Vec3 aimPoint(engine::GameObject& enemy) {
    if (engine::Transform* head = enemy.transform()->find("Head")) return head->position();
    return enemy.transform()->position() + engine::Vec3(0, 1, 0);
}

// The living enemy whose body a ray from `from` along `dir` strikes first, if any.
engine::GameObject* struck(engine::Vec3 from, engine::Vec3 dir, int mask) {
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(from, dir, hit, kSightRange, mask) || !hit.transform) return nullptr;
    // The ray may strike a child object, so the hit is traced to the top of its hierarchy; an
    // enemy is recognised only if its behaviour sits on that root object.
    engine::GameObject* root = hit.transform->root()->gameObject();
    return livingEnemy(root) ? root : nullptr;
}

std::string metres(float d) { return std::to_string(int(std::lround(d))) + " m"; }

}  // namespace

void StageBot::letGo() {
    if (fireHeld_) engine::UiDriver::release(BotHands::kFireFinger);
    fireHeld_ = false;
}

std::string StageBot::tick(GameSceneController& stage, BotHands& hands, double now) {
    if (stage_.get() != &stage) {
        letGo();
        stage_ = engine::Ref<GameSceneController>(&stage);
        target_ = {};
    }
    // Asked before the state checks because the briefing is tapped before the game has started and
    // the result screens after it has ended.
    std::string tapped = screens(stage, hands, now);
    if (!tapped.empty()) {
        letGo();
        return tapped;
    }
    if (!stage.isGameStarted) {
        letGo();
        return stage.introInProgress ? "stage: watching the intro" : "stage: waiting for the briefing";
    }
    if (stage.isGameOver || stage.isGameCompleted) {
        letGo();
        return stage.isGameCompleted ? "stage: won, waiting for the screen"
                                     : "stage: lost, waiting for the screen";
    }
    return fight(hands, now);
}

std::string StageBot::screens(GameSceneController&, BotHands& hands, double now) {
    // An empty result lets the fight go on while the last tap settles.
    if (!hands.ready(now)) return "";
    if (hands.tap(kHud + "LevelComplete/CompleteRoot/Buttons/Next", now)) return "stage: won, Next";
    if (hands.tap(kHud + "LevelFailed/CongratsWindow/Ok", now)) return "stage: failed, Ok";
    if (hands.tap(kHud + "LevelFailed/Replay", now)) return "stage: failed, Replay";
    if (engine::UiDriver::isClickable(kHud + "Retry/Box/Cash")) {
        engine::GameObject* retry = engine::GameObject::find(kHud + "Retry");
        auto* window = retry ? retry->getComponent<RetryUIController>() : nullptr;
        StoreManager* wallet = GameController::Instance()->storeManager.get();
        // Without the window or the wallet the price cannot be compared, so the offer is treated
        // as too dear and cancelled.
        const bool affordable = window && wallet && wallet->GetTotalCashCount() >= window->price();
        if (affordable && hands.tap(kHud + "Retry/Box/Cash", now)) return "stage: paid continue";
        if (!affordable && hands.tap(kHud + "Retry/Box/Cancel", now)) return "stage: continue refused";
    }
    if (hands.tapFirst({kHud + "Gift/Box/NormalButtons/Ok", kHud + "Gift/Box/VideoButtons/Ok",
                        kHud + "StorePopUp/Box/Cancel", kHud + "Store/Back", kHud + "Pause/Resume",
                        kHud + "MessageBar/TopBar/Tap"},
                       now))
        return "stage: closing " + hands.lastTap();
    for (int step = 1; step <= 11; ++step)
        if (hands.tap(kHud + "Tutorial/Step" + std::to_string(step), now))
            return "stage: tutorial step " + std::to_string(step);
    if (hands.tap(kHud + "Briefing", now)) return "stage: briefing tapped";
    return "";
}

std::string StageBot::fight(BotHands& hands, double now) {
    auto* registry = GameController::Instance()->refAllController.get();
    WeaponController* controller = registry ? registry->getCurrentController() : nullptr;
    if (!controller) {
        letGo();
        return "stage: no player controller";
    }
    engine::GameObject& body = *controller->gameObject();
    auto* yaw = body.getComponent<playerrotate>();
    auto* pitch = body.getComponentInChildren<camerarotate>();
    if (!yaw || !pitch) {
        letGo();
        return "stage: controller " + std::to_string(registry->getCurrentControllerId()) +
               " is not the soldier; waiting";
    }
    auto* gun = body.getComponentInChildren<raycastfire>();
    engine::Transform& eye = gun ? *gun->transform() : *pitch->transform();
    const int mask = gun ? gun->mask : kDefaultMask;
    // Runs before hold() so that a clip change seen this frame resets the stall timer hold()
    // reads.
    reload(body, hands, now);

    engine::GameObject* target = pickTarget(eye, mask);
    if (!target) {
        hold(false, now);
        return "stage: no living enemy";
    }
    // Seen means the ray to the aim point strikes this target first; firing also needs the eye's
    // present direction to strike a living enemy, which may be another one.
    const bool seen = struck(eye.position(), aimPoint(*target) - eye.position(), mask) == target;
    turnToward(aimPoint(*target), eye, body, yaw, pitch);
    const bool on = seen && onTarget(eye, mask);
    hold(on, now);
    const float d = glm::length(aimPoint(*target) - eye.position());
    return std::string("stage: ") + (on ? "firing at " : seen ? "aiming at " : "turning to ") +
           target->name() + " " + metres(d) + ", health " +
           std::to_string(int(stage_ ? stage_->PlayerHealth : 0));
}

// The nearest living enemy in sight; else the nearest living one, to turn toward.
engine::GameObject* StageBot::pickTarget(engine::Transform& eye, int mask) {
    const engine::Vec3 from = eye.position();
    // Stays with the current target while it lives and is in sight, even if another comes nearer,
    // so the aim does not swing between two.
    if (target_ && livingEnemy(target_.get()) &&
        struck(from, aimPoint(*target_) - from, mask) == target_.get())
        return target_.get();
    engine::GameObject *seen = nullptr, *any = nullptr;
    float seenDist = 1e30f, anyDist = 1e30f;
    for (engine::GameObject* e : engine::GameObject::findGameObjectsWithTag("Enemy")) {
        if (!livingEnemy(e)) continue;
        const engine::Vec3 to = aimPoint(*e) - from;
        const float d = glm::length(to);
        if (d < anyDist) anyDist = d, any = e;
        // The distance test comes first to spare a ray for enemies that cannot win. With a hidden
        // enemy at 10 m and a visible one at 20 m, the visible one is picked.
        if (d < seenDist && struck(from, to, mask) == e) seenDist = d, seen = e;
    }
    engine::GameObject* pick = seen ? seen : any;
    target_ = pick ? engine::Ref<engine::GameObject>(pick) : engine::Ref<engine::GameObject>();
    return pick;
}

// Feeds the look axes the way a drag on the look pad would, closing part of the error a frame.
void StageBot::turnToward(engine::Vec3 point, engine::Transform& eye, engine::GameObject&,
                          playerrotate* yaw, camerarotate* pitch) {
    const float dt = engine::Time::deltaTime();
    if (dt <= 0) return;  // paused: the look does not move
    const engine::Vec3 d = point - eye.position(), f = eye.forward();
    // Yaw is 0 along +z and grows toward +x; target and eye are measured alike, so their
    // difference is the turn needed.
    const float wantYaw = std::atan2(d.x, d.z) * kDeg;
    const float wantPitch = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * kDeg;
    const float yawErr = wrap180(wantYaw - std::atan2(f.x, f.z) * kDeg);
    // Rounding can push f.y slightly past 1, where asin gives NaN.
    const float pitchErr = wantPitch - std::asin(std::clamp(f.y, -1.f, 1.f)) * kDeg;
    // At 60 frames a second this is 4 degrees: an error of 90 is cut from 36 to 4, one of 5 gives
    // 2.
    const float most = kTurnRate * dt;
    // Degrees one axis unit is taken to turn this frame. Dividing by it cancels sensitivity,
    // smoothing and speed, and the checks below skip a gain too close to zero to divide by.
    const float gainX = yaw->sensitivityX * yaw->smooth * yaw->speed * dt;
    const float gainY = pitch->sensitivityY * pitch->smooth * pitch->speed * dt;
    if (std::fabs(gainX) > 1e-6f)
        engine::Input::addAxisDelta("Mouse X1", std::clamp(yawErr * kTurnShare, -most, most) / gainX);
    if (std::fabs(gainY) > 1e-6f)
        engine::Input::addAxisDelta("Mouse Y1",
                                    std::clamp(pitchErr * kTurnShare, -most, most) / gainY);
}

bool StageBot::onTarget(engine::Transform& eye, int mask) const {
    return struck(eye.position(), eye.forward(), mask) != nullptr;
}

// Holds the HUD's fire button while on target (a moment longer, so a sway does not stop the
// burst); a weapon that wants a tap per shot gets one when its clip stops going down.
void StageBot::hold(bool fire, double now) {
    // Holds the last time on target, so the 0.25 seconds below count from there.
    if (fire) offTargetSince_ = now;
    if (fire && !fireHeld_) {
        if (!engine::UiDriver::isClickable(kFire) ||
            !engine::UiDriver::press(kFire, BotHands::kFireFinger))
            return;
        fireHeld_ = true;
        fireSince_ = clipSince_ = now;
        ++presses_;
        return;
    }
    if (!fireHeld_) return;
    if (!fire && now - offTargetSince_ > 0.25) return letGo();
    // Each clip change moves clipSince_ on, so a weapon that keeps firing stays held. If a press
    // at 10.0 fires once at 10.1, the button goes up just after 10.7.
    if (now - clipSince_ > 0.6 && now - fireSince_ > 0.6) letGo();  // pressed again next frame
}

void StageBot::reload(engine::GameObject& body, BotHands& hands, double now) {
    auto* selector = body.getComponent<weaponselector>();
    if (!selector) return;
    if (selector->currentammo != lastClip_) {
        lastClip_ = selector->currentammo;
        clipSince_ = now;
    }
    if (hands.tap(kHud + "Status/AddBullets", now)) return;
    if (selector->currentammo > 0 || now - lastReload_ < 1.5) return;
    // Uses its own finger and bypasses BotHands, so it is not counted as a tap. A refused click
    // leaves lastReload_ alone and can be tried again next frame.
    if (engine::UiDriver::isClickable(kReload) &&
        engine::UiDriver::click(kReload, BotHands::kReloadFinger))
        lastReload_ = now;
}
