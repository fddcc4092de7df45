#include "app/StageBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/BotHands.h"
#include "app/ScreenSettling.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/data/GameController.h"
#include "game/data/MissionLocationTask.h"
#include "game/data/SingleLocationTask.h"
#include "game/data/StoreManager.h"
#include "game/hud/RetryUIController.h"
#include "game/player/AllGameControllers.h"
#include "game/player/MouseLookingMachine.h"
#include "game/player/MouseLookingTPS.h"
#include "game/player/WeaponController.h"
#include "game/player/WeaponLauncher.h"
#include "game/player/camerarotate.h"
#include "game/player/playercontroller.h"
#include "game/player/playerrotate.h"
#include "game/stage/GameSceneController.h"
#include "game/weapons/CustomShooter.h"
#include "game/weapons/RPG.h"
#include "game/weapons/genericShooter.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/slugger.h"
#include "game/weapons/triggerdamage.h"
#include "game/weapons/weaponselector.h"

namespace {

const std::string kHud = "GameplayHUD/";
constexpr int kFireFinger = BotHands::kFireFinger;
constexpr int kWalkFinger = 4;
constexpr int kAimFinger = 5;
constexpr int kDefaultMask = ~(1 << 8 | 1 << 12);  // not the player, not the view weapon
constexpr float kProjectileRange = 80;             // guns that do not strike by ray
constexpr float kLowHealth = 35;
constexpr int kRoundsPrice = 500, kKeptForContinue = 500;  // cash
constexpr float kAimFrom = 18;  // metres: farther targets are aimed at with the aim control
constexpr float kGrenadeNear = 8, kGrenadeFar = 28, kGroupRadius = 7;
constexpr int kGroupForGrenade = 2, kGroupForAirStrike = 3, kGroupForRocket = 2;
constexpr int kRocketsKept = 3;  // on the mounted gun, for the armour still to come
constexpr double kStuckCheck = 1.2, kSideStep = 1.0;
constexpr float kStuckMetres = 0.6f;
constexpr double kDodge = 1.2;         // seconds each way when dodging
constexpr float kPredatorFirst = 100;  // metres taken off a predator's distance
// The line of fire kept clear of spared animals: metres beside it, more with distance, and beyond
// the target.
constexpr float kSpareBeside = 1.5f, kSpareSpread = 0.05f, kSpareBeyond = 6;
constexpr float kSlugBeside = 0.9f, kSlugSpread = 0.01f;
constexpr float kCloseIn = 5;          // metres: it closes in this far while a sheep is in the way
constexpr float kSlowRoundSpeed = 25;  // m/s of the slug gun's round
constexpr float kLeadCone = 1.5f;      // degrees from the lead at which it fires
constexpr float kSlugReach = 18;       // metres: the slug is walked this close to an animal
constexpr float kFireClear = 3.5f;     // metres kept from a burning zone's centre
constexpr float kPredatorNear = 30;    // metres: a predator this near is shot before the soldiers
constexpr float kFlockNear = 12;
constexpr float kHuntingSpeed = 8;  // m/s: a predator this fast is hunting     // metres: a
                                    // predator this near a sheep is after it
constexpr float kArmourLater = 30;  // metres added to armour's distance when choosing a target

constexpr const char* kGrenadeRule = "grenade at a group or armour";
constexpr double kGrenadeGap = 3, kGrenadeRest = 0.3;  // seconds
constexpr float kGrenadeSpares = 12;  // metres from the target to the nearest animal it keeps

std::string control(int controller, const std::string& name) {
    return kHud + "Controls/Controller" + std::to_string(controller) + "/" + name;
}

std::string metres(float d) {
    return std::to_string(int(std::lround(d))) + " m";
}

int stageKills(GameSceneController& stage) {
    if (!stage.missionLocationProgress) return 0;
    int n = 0;
    for (const SingleLocationTask& loc : stage.missionLocationProgress->listOfLocations) {
        for (int k : loc.listOfTask) n += k;
        n += loc.specialObjectiveTask;
    }
    return n;
}

// The drag rig that turns the view of controller `id`, when it is not the soldier.
TouchLook* touchRig(int id) {
    for (TouchLook* t : engine::Engine::get().findObjectsOfType<TouchLook>()) {
        if (auto* m = dynamic_cast<MouseLookingMachine*>(t); m && m->machineId == id) return t;
        if (id == 0 && dynamic_cast<MouseLookingTPS*>(t)) return t;
    }
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the decision table

// Grenades go at soldiers standing together and at armour, never at animals or near a flock
// it must keep: the blast spares nothing.
bool StageBot::wantsGrenade(const Situation& s, const StageBot& b) {
    if (b.passive || !s.soldier || s.grenades <= 0 || !s.target || !s.seen ||
        s.distance <= kGrenadeNear || s.distance >= kGrenadeFar)
        return false;
    const bool vehicle = s.target->kind == BotSight::Kind::Vehicle;
    if (!vehicle && !(s.target->kind == BotSight::Kind::Soldier && s.group >= kGroupForGrenade))
        return false;
    return std::none_of(s.things.begin(), s.things.end(), [&](const BotSight::Thing& t) {
        return t.kind == BotSight::Kind::Protected &&
               glm::length(t.aim - s.target->aim) < kGrenadeSpares;
    });
}

const std::vector<StageBot::Rule>& StageBot::rules() {
    using S = Situation;
    static const std::vector<Rule> table = {
        {"medipack", "Status/MediPack", 1,
         [](const S& s, const StageBot&) { return s.health < kLowHealth && s.mediPacks > 0; }},
        {"armour", "Status/Armour", 2, [](const S& s, const StageBot&) { return !s.armourWorn; }},
        // Rounds cost as much as a continue: bought for a gun with nothing left, and while
        // another gun still has rounds only with the cash for a continue kept. With every gun
        // empty the continue is worth nothing, so the rounds come first.
        {"buy ammunition", "Status/AddBullets", 5,
         [](const S& s, const StageBot&) {
             return s.outOfRounds && s.cash > kRoundsPrice &&
                    (!s.otherGunLoaded || s.cash >= kRoundsPrice + kKeptForContinue);
         }},
        {"reload", "Controls/Controller#/Reload", 1.5,
         [](const S& s, const StageBot&) { return s.soldier && s.clip == 0 && !s.reloading; }},
        {"take cover", "Controls/Controller#/Crouch", 2,
         [](const S& s, const StageBot& b) {
             return s.soldier && !s.crouching && s.reloading && s.health < 50 && !b.walkHeld_;
         }},
        {"stand up", "Controls/Controller#/Crouch", 2,
         [](const S& s, const StageBot&) { return s.soldier && s.crouching && !s.reloading; }},
        {"rocket at a vehicle", "Controls/Controller#/Rocket", 1,
         [](const S& s, const StageBot& b) {
             return !b.passive && s.target && s.target->kind == BotSight::Kind::Vehicle && s.seen &&
                    s.missiles > 0 && !s.soldier;
         }},
        // Rockets beyond those kept for armour go at soldiers standing together.
        {"rocket at a group", "Controls/Controller#/Rocket", 1.5,
         [](const S& s, const StageBot& b) {
             return !b.passive && !s.soldier && s.target && s.seen && s.onTarget &&
                    s.target->kind == BotSight::Kind::Soldier && s.group >= kGroupForRocket &&
                    s.missiles > kRocketsKept;
         }},
        {"switch gun", "Controls/Controller#/SwitchWeapon", 2.5,
         [](const S& s, const StageBot&) {
             if (!s.soldier || !s.target) return false;
             const bool animal = s.target->kind == BotSight::Kind::Prey ||
                                 s.target->kind == BotSight::Kind::Predator ||
                                 s.target->kind == BotSight::Kind::Charger;
             const bool vehicle = s.target->kind == BotSight::Kind::Vehicle;
             // The slug gun's slow round is for animals: once none is left to hunt or fend off,
             // the gun that strikes at once serves better.
             const bool animalsLeft =
                 std::any_of(s.things.begin(), s.things.end(), [](const BotSight::Thing& t) {
                     return t.kind == BotSight::Kind::Prey || t.kind == BotSight::Kind::Predator;
                 });
             // Rays pass through animals and other rounds are not led (the slug gun's is);
             // rockets are for vehicles only.
             return (animal && !s.muzzle) || (vehicle && !s.rocketGun && s.clip == 0) ||
                    (!vehicle && s.rocketGun) || (!animal && s.muzzle && !animalsLeft) ||
                    s.outOfRounds;
         }},
        // The throw waits for the gun's fire clip to end, so the fire finger is lifted first.
        {kGrenadeRule, "Controls/Controller#/Grenade", kGrenadeGap,
         [](const S& s, const StageBot& b) {
             return wantsGrenade(s, b) && !b.fireHeld_ && b.now_ - b.fireLetGo_ > kGrenadeRest;
         }},
        {"air strike", "Status/AirStrike", 3,
         [](const S& s, const StageBot& b) {
             int n = 0;
             for (const auto& t : s.things) n += t.kind != BotSight::Kind::Protected;
             return !b.passive && s.airStrikes > 0 && n >= kGroupForAirStrike;
         }},
    };
    return table;
}

std::string StageBot::controlOf(const Rule& r, int controller) {
    std::string path = kHud + r.control;
    if (const size_t at = path.find('#'); at != std::string::npos)
        path.replace(at, 1, std::to_string(controller));
    return path;
}

const StageBot::Rule* StageBot::decide(const Situation& s,
                                       const std::function<bool(const std::string&)>& canTap,
                                       double now) const {
    for (const Rule& r : rules()) {
        const auto last = lastRuleTap_.find(r.what);
        if (last != lastRuleTap_.end() && now - last->second < r.gap) continue;
        if (r.when(s, *this) && canTap(controlOf(r, s.controller))) return &r;
    }
    return nullptr;
}

// ---------------------------------------------------------------- the record

std::string StageBot::Record::line() const {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "stage=%s result=%s tries=%d time=%.1f kills=%d headshots=%d health=%.0f "
                  "shots=%d hits=%d",
                  stage.empty() ? "none" : stage.c_str(), result.c_str(), tries, time, kills,
                  headShots, health, shots, hits);
    return buf;
}

void StageBot::keepRecord(GameSceneController& stage) {
    GameController* gc = GameController::Instance();
    const std::string id =
        std::to_string(gc->SelectedMission) + "-" + std::to_string(gc->SelectedLevel);
    if (id != record_.stage) record_ = Record{id};
    if (stage.isGameStarted && !started_) {
        started_ = true;
        ++record_.tries;
        record_.result = "playing";
        record_.shots = record_.hits = 0;
    }
    if (!started_) return;
    record_.time = stage.elapsedTime;
    record_.kills = stageKills(stage);
    record_.headShots = stage.totalHeadShots;
    record_.health = std::max(0.f, stage.PlayerHealth);
    if (stage.isGameCompleted)
        record_.result = "won";
    else if (stage.isFinalGameOver())
        record_.result = "lost";
}

// ---------------------------------------------------------------- the frame

void StageBot::releaseFinger(int finger, bool& held) {
    if (held) engine::UiDriver::release(finger);
    if (held && finger == kFireFinger) fireLetGo_ = now_;
    held = false;
}

void StageBot::letGo() {
    releaseFinger(kFireFinger, fireHeld_);
    releaseFinger(kWalkFinger, walkHeld_);
    releaseFinger(kAimFinger, aimHeld_);
    look_.letGo();
}

std::string StageBot::tick(GameSceneController& stage, BotHands& hands, double now) {
    if (stage_.get() != &stage) {
        letGo();
        stage_ = engine::Ref<GameSceneController>(&stage);
        target_ = {};
        started_ = false;
    }
    keepRecord(stage);
    // Whatever pauses play (the tutorial, a popup) waits for a tap: lift every finger first.
    if (engine::Time::timeScale() == 0) letGo();
    std::string tapped = screens(hands, now);
    if (!tapped.empty()) {
        letGo();
        return tapped;
    }
    if (!stage.isGameStarted) {
        letGo();
        return stage.introInProgress ? "stage: watching the intro"
                                     : "stage: waiting for the briefing";
    }
    if (stage.isGameOver || stage.isGameCompleted) {
        letGo();
        return stage.isGameCompleted ? "stage: won, waiting for the screen"
                                     : "stage: lost, waiting for the screen";
    }
    if (stage.isMovingOn()) {
        letGo();
        return "stage: riding on to the next location";
    }
    return fight(hands, now);
}

std::string StageBot::screens(BotHands& hands, double now) {
    // A player reads the screen before tapping it away.
    if (!hands.ready(now) || screenSettling()) return "";
    if (hands.tap(kHud + "LevelComplete/CompleteRoot/Buttons/Next", now)) return "stage: won, Next";
    if (hands.tap(kHud + "LevelFailed/CongratsWindow/Ok", now)) return "stage: failed, Ok";
    if (hands.tap(kHud + "LevelFailed/Replay", now)) return "stage: failed, Replay";
    if (engine::UiDriver::isClickable(kHud + "Retry/Box/Cash")) {
        engine::GameObject* retry = engine::GameObject::find(kHud + "Retry");
        auto* window = retry ? retry->getComponent<RetryUIController>() : nullptr;
        StoreManager* wallet = GameController::Instance()->storeManager.get();
        const bool affordable = window && wallet && wallet->GetTotalCashCount() >= window->price();
        if (affordable && hands.tap(kHud + "Retry/Box/Cash", now)) return "stage: paid continue";
        if (!affordable && hands.tap(kHud + "Retry/Box/Cancel", now))
            return "stage: continue refused";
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

// What the current controller offers and what is around; false when there is nothing to play.
bool StageBot::see(Situation& s) {
    GameController* gc = GameController::Instance();
    auto* registry = gc->refAllController.get();
    WeaponController* controller = registry ? registry->getCurrentController() : nullptr;
    if (!controller) return false;
    s.controller = registry->getCurrentControllerId();
    engine::GameObject& body = *controller->gameObject();
    s.rig.yaw = body.getComponent<playerrotate>();
    s.rig.pitch = body.getComponentInChildren<camerarotate>();
    s.soldier = s.rig.yaw && s.rig.pitch;
    s.mask = kDefaultMask;
    if (s.soldier) {
        s.selector = body.getComponent<weaponselector>();
        engine::GameObject* weapon =
            s.selector ? s.selector->weaponAt(s.selector->currentWeapon) : nullptr;
        // One ray firer on the view serves every gun that strikes by ray; the others (rockets,
        // slugs, arrows) send projectiles.
        auto* firer = body.getComponentInChildren<raycastfire>();
        auto* shooter = weapon ? weapon->getComponent<genericShooter>() : nullptr;
        s.rays = shooter && !dynamic_cast<CustomShooter*>(shooter);
        s.rocketGun = weapon && weapon->getComponent<RPG>();
        s.range = s.rays ? shooter->range : kProjectileRange;
        if (auto* slug = weapon ? weapon->getComponent<slugger>() : nullptr;
            slug && slug->projectilePos)
            s.muzzle = slug->projectilePos->transform();
        if (firer) s.mask = firer->mask;
        s.rig.eye = firer ? firer->transform() : s.rig.pitch->transform();
        s.clip = s.selector ? s.selector->currentammo : 1;
        s.reloading = s.selector && !s.selector->canswitch;
        const size_t slot = s.selector ? size_t(std::max(0, s.selector->currentWeapon)) : 0;
        s.outOfRounds = s.clip == 0 && s.selector && slot < s.selector->WeaponsAmmo.size() &&
                        s.selector->WeaponsAmmo[slot] == 0;
        if (s.selector) {
            const auto& sel = *s.selector;
            for (size_t i = 0; i < sel.Weapons.size() && !s.otherGunLoaded; ++i) {
                if (i == slot || i >= sel.HaveWeapons.size() || !sel.HaveWeapons[i]) continue;
                auto* gun = sel.weaponAt(int(i))
                                ? sel.weaponAt(int(i))->getComponent<genericShooter>()
                                : nullptr;
                s.otherGunLoaded = (i < sel.WeaponsAmmo.size() && sel.WeaponsAmmo[i] > 0) ||
                                   (gun && gun->currentammo > 0);
            }
        }
        s.grenades = s.selector ? s.selector->grenade : 0;
        auto* feet = body.getComponent<playercontroller>();
        s.crouching = feet && feet->crouching;
    } else {
        s.rig.touch = touchRig(s.controller);
        s.rig.lookArea = control(s.controller, "LookArea");
        // The view of this controller: the camera of its rig.
        const size_t id = size_t(s.controller);
        engine::GameObject* rigObject = id < registry->allControllersCameras.size()
                                            ? registry->allControllersCameras[id].get()
                                            : nullptr;
        engine::Camera* cam =
            rigObject ? rigObject->getComponentInChildren<engine::Camera>() : nullptr;
        if (!cam) cam = engine::Camera::main();
        s.rig.eye = cam ? cam->transform() : nullptr;
        s.rays = false;
        s.range = 200;
        s.missiles = registry->initialMissileCount();
    }
    if (!s.rig.eye) return false;
    if (StoreManager* wallet = gc->storeManager.get()) {
        s.mediPacks = wallet->GetMediPackCount();
        s.airStrikes = wallet->GetAirStrikeCount();
        s.cash = wallet->GetTotalCashCount();
    }
    s.health = stage_ ? stage_->PlayerHealth : 0;
    s.armourWorn = stage_ && stage_->isArmourSelected;
    s.things = BotSight::living();
    // How each thing moves, from where it stood a frame ago: a player sees a sheep running.
    const double now = engine::Time::time();
    std::map<const engine::GameObject*, std::pair<engine::Vec3, double>> seenAt;
    for (BotSight::Thing& t : s.things) {
        const auto was = seenAt_.find(t.object);
        if (was != seenAt_.end() && now > was->second.second)
            t.velocity = (t.aim - was->second.first) / float(now - was->second.second);
        seenAt[t.object] = {t.aim, now};
    }
    seenAt_ = std::move(seenAt);
    pickTarget(s);
    return true;
}

// No animal it must spare stands near the line of fire or close beside the target: a gun's spread
// and a blast do not keep to the crosshair. A slug flies where it is aimed, so it needs only
// room for a sheep's flank beside its line. `in` is set to the first animal in the way.
static bool clearOfFlock(const std::vector<BotSight::Thing>& things, engine::Vec3 eye,
                         engine::Vec3 aim, bool slug, const BotSight::Thing** in = nullptr) {
    const float beside = slug ? kSlugBeside : kSpareBeside;
    const float spread = slug ? kSlugSpread : kSpareSpread;
    const engine::Vec3 to = aim - eye;
    const float len = glm::length(to);
    if (len < 1e-3f) return true;
    const engine::Vec3 dir = to / len;
    for (const BotSight::Thing& t : things) {
        if (t.kind != BotSight::Kind::Protected) continue;
        // Where it stands, and for the slow slug also where it will have run to when the slug
        // gets there.
        for (const float flight : {0.f, slug ? glm::length(t.aim - eye) / kSlowRoundSpeed : 0.f}) {
            const engine::Vec3 d = t.aim + t.velocity * flight - eye;
            const float along = glm::dot(d, dir);
            if (along < 0 || along > len + kSpareBeyond) continue;
            const float off = glm::length(d - dir * along);
            if (off < beside + along * spread) {
                if (in) *in = &t;
                return false;
            }
        }
    }
    return true;
}

// The nearest thing in sight it may shoot, kept while it stays in sight; else the nearest one.
void StageBot::pickTarget(Situation& s) {
    const engine::Vec3 eye = s.rig.eye->position();
    const BotSight::Thing *seen = nullptr, *any = nullptr;
    float seenDist = 1e30f, anyDist = 1e30f;
    const BotSight::Thing* kept = nullptr;
    bool seenFirst = false;  // the nearest seen is one that goes first
    // A predator at the flock, or sprinting (faster than any animal runs but a hunter), is going
    // for a sheep: the bot goes to it whatever else is in sight, as a sheep taken loses the stage.
    const auto atFlock = [&](const BotSight::Thing& t) {
        if (t.kind != BotSight::Kind::Predator) return false;
        if (glm::length(t.velocity) > kHuntingSpeed) return true;
        return std::any_of(s.things.begin(), s.things.end(), [&](const BotSight::Thing& o) {
            return o.kind == BotSight::Kind::Protected && glm::length(o.aim - t.aim) < kFlockNear;
        });
    };
    const bool guarding = std::any_of(s.things.begin(), s.things.end(), atFlock);
    for (const BotSight::Thing& t : s.things) {
        if (!BotSight::shootable(t, eye)) continue;
        if (guarding && !atFlock(t)) continue;
        // Soldiers fall fast; armour (vehicles, emplacements) takes long with a gun, so it comes
        // after the soldiers near it, and before them when the bot holds rockets for it: its
        // guns hurt most.
        const bool armour = t.kind == BotSight::Kind::Vehicle;
        const bool rockets = s.rocketGun || s.missiles > 0;
        // Predators go first once near (a wandering one far off is not worth the soldiers'
        // rounds on the way), and so does an animal charging the soldier, whose bites hurt more
        // than rounds.
        const bool first = (t.kind == BotSight::Kind::Predator &&
                            (atFlock(t) || glm::length(t.aim - eye) < kPredatorNear)) ||
                           t.kind == BotSight::Kind::Charger;
        // A special target does not shoot back: it waits until the fighters near it are down.
        const float d =
            glm::length(t.aim - eye) + (armour ? (rockets ? -kArmourLater : kArmourLater) : 0) +
            (t.kind == BotSight::Kind::Target ? kArmourLater : 0) - (first ? kPredatorFirst : 0);
        const bool inView = BotSight::inSight(t, eye, kDefaultMask);
        const BotSight::Thing* inWay = nullptr;
        const bool visible =
            inView && clearOfFlock(s.things, eye, t.aim, s.muzzle != nullptr, &inWay);
        if (inView && !visible && t.object == target_.get()) s.flockInWay = inWay->aim;
        if (visible && t.object == target_.get()) kept = &t;
        if (d < anyDist) anyDist = d, any = &t;
        if (visible && d < seenDist) seenDist = d, seen = &t, seenFirst = first;
    }
    if (kept && !(seen && seenFirst)) seen = kept;
    s.target = seen ? seen : any;
    target_ = s.target ? engine::Ref<engine::GameObject>(s.target->object)
                       : engine::Ref<engine::GameObject>();
    if (!s.target) return;
    s.seen = seen != nullptr;
    s.distance = glm::length(s.target->aim - eye);
    const bool animal = s.target->kind == BotSight::Kind::Prey ||
                        s.target->kind == BotSight::Kind::Predator ||
                        s.target->kind == BotSight::Kind::Charger;
    if (s.muzzle && animal) s.range = std::min(s.range, kSlugReach / 0.9f);
    s.inReach = s.seen && s.distance < s.range * 0.9f;
    engine::GameObject* first = BotSight::struck(eye, s.rig.eye->forward(), kDefaultMask);
    s.onTarget = s.seen && first && first == s.target->object;
    s.group = BotSight::groupAround(s.things, s.target->object->transform()->position(),
                                    kGroupRadius, eye);
}

// A slow round flies from the muzzle, beside the eye, and takes its time: the view is put
// where the muzzle points at the spot a running target will have reached when it arrives.
engine::Vec3 StageBot::lead(const Situation& s) {
    const double now = engine::Time::time();
    const engine::Vec3 at = s.target->aim;
    if (s.target->object != ledObject_.get()) {
        ledObject_ = engine::Ref<engine::GameObject>(s.target->object);
        ledVelocity_ = engine::Vec3(0);
    } else if (now > ledTime_) {
        ledVelocity_ += ((at - ledAt_) / float(now - ledTime_) - ledVelocity_) * 0.5f;
    }
    ledAt_ = at;
    ledTime_ = now;
    const engine::Vec3 muzzle = s.muzzle->position(), eye = s.rig.eye->position();
    const engine::Vec3 ahead = at + ledVelocity_ * (glm::length(at - muzzle) / kSlowRoundSpeed);
    return eye + glm::normalize(ahead - muzzle) * glm::length(ahead - eye);
}

std::string StageBot::fight(BotHands& hands, double now) {
    Situation s;
    if (!see(s)) {
        letGo();
        return "stage: no player controller";
    }
    count(s, now);
    now_ = now;
    std::string did;
    if (hands.ready(now)) {
        const auto canTap = [](const std::string& p) { return engine::UiDriver::isClickable(p); };
        if (const Rule* r = decide(s, canTap, now);
            r && hands.tap(controlOf(*r, s.controller), now)) {
            did = std::string(", ") + r->what;
            lastRuleTap_[r->what] = now;
        }
    }
    if (!s.target) {
        hold(false, s, now);
        aim(false, s);
        releaseFinger(kWalkFinger, walkHeld_);
        return "stage: nothing to shoot" + did;
    }
    const engine::Vec3 eye = s.rig.eye->position();
    const engine::Vec3 point = s.muzzle ? lead(s) : s.target->aim;
    const bool turned = look_.toward(point, s.rig);
    const float off = glm::degrees(std::acos(
        std::clamp(glm::dot(glm::normalize(point - eye), s.rig.eye->forward()), -1.f, 1.f)));
    // Animals run and a ray gun's rounds pass through them: only the slug gun, whose round is
    // led, is fired at them (another gun picked up waits for the switch).
    const bool animal = s.target->kind == BotSight::Kind::Prey ||
                        s.target->kind == BotSight::Kind::Predator ||
                        s.target->kind == BotSight::Kind::Charger;
    const auto lastThrow = lastRuleTap_.find(kGrenadeRule);
    const bool grenadeDue = wantsGrenade(s, *this) && (lastThrow == lastRuleTap_.end() ||
                                                       now - lastThrow->second >= kGrenadeGap);
    const bool fire = !passive && s.distance < s.range && !(animal && !s.muzzle) &&
                      (s.muzzle ? s.seen && off < kLeadCone : s.onTarget) && !grenadeDue;
    hold(fire, s, now);
    aim(s.seen && s.distance > kAimFrom, s);
    walk(s, now);
    const char* doing = fire     ? "firing at "
                        : s.seen ? "aiming at "
                        : turned ? "turning to "
                                 : "looking for ";
    return std::string("stage: ") + doing + BotSight::name(s.target->kind) + " " +
           s.target->object->name() + " " + metres(s.distance) + (walkHeld_ ? ", walking" : "") +
           ", health " + std::to_string(int(s.health)) + did;
}

// ---------------------------------------------------------------- hands on the controls

// Holds the controller's fire control while on target (a moment longer, so a sway does not stop
// the burst); a gun that wants a tap per shot gets one when its clip stops going down.
void StageBot::hold(bool fire, const Situation& s, double now) {
    const std::string path = control(s.soldier ? 1 : s.controller, "Fire");
    if (fireHeld_ && path != fireControl_) releaseFinger(kFireFinger, fireHeld_);
    if (fire) offTargetSince_ = now;
    if (fire && !fireHeld_) {
        if (!engine::UiDriver::isClickable(path) || !engine::UiDriver::press(path, kFireFinger))
            return;
        fireHeld_ = true;
        fireControl_ = path;
        fireSince_ = clipSince_ = now;
        ++presses_;
        return;
    }
    if (!fireHeld_) return;
    if (!fire && now - offTargetSince_ > 0.25) return releaseFinger(kFireFinger, fireHeld_);
    if (now - clipSince_ > 0.6 && now - fireSince_ > 0.6) releaseFinger(kFireFinger, fireHeld_);
}

// The aim control, held while a far target is in sight.
void StageBot::aim(bool on, const Situation& s) {
    const std::string path = control(1, "Aim");
    if (!s.soldier || !on) return releaseFinger(kAimFinger, aimHeld_);
    if (!aimHeld_ && engine::UiDriver::isClickable(path) &&
        engine::UiDriver::press(path, kAimFinger))
        aimHeld_ = true;
}

// Flat direction out of the nearest burning zone the soldier stands in or beside (zero for none):
// a player sees the flames and steps out of them.
static engine::Vec3 awayFromFire(engine::Vec3 at) {
    engine::Vec3 best(0);
    float nearest = kFireClear;
    for (triggerdamage* zone : engine::Engine::get().findObjectsOfType<triggerdamage>()) {
        if (!zone->setOn || zone->sparesPlayer || !zone->isActiveAndEnabled()) continue;
        engine::Vec3 d = at - zone->transform()->position();
        d.y = 0;
        const float len = glm::length(d);
        if (len >= nearest) continue;
        nearest = len;
        best = len > 1e-3f ? d / len : engine::Vec3(1, 0, 0);
    }
    return best;
}

// The joystick, pushed forward (the bot faces its target) while nothing is in reach; a side
// step when it stood still though it walked.
void StageBot::walk(const Situation& s, double now) {
    // In reach of a soldier it steps from side to side, as a player dodges rounds in flight.
    const bool dodge = s.soldier && s.target && s.inReach && !s.reloading;
    const engine::Vec3 away = s.soldier ? awayFromFire(s.rig.eye->position()) : engine::Vec3(0);
    const bool burning = glm::length(away) > 0;
    const bool want = s.soldier && (burning || (s.target && (!s.inReach || dodge)));
    const std::string path = control(1, "Joystick");
    if (!want) {
        releaseFinger(kWalkFinger, walkHeld_);
        return;
    }
    const engine::Vec3 at = s.rig.eye->position();
    if (now - spotSince_ > kStuckCheck) {
        if (walkHeld_ && glm::length(at - lastSpot_) < kStuckMetres && now > sideStepUntil_) {
            sideStepUntil_ = now + kSideStep;
            sideStepDir_ = -sideStepDir_;
        }
        lastSpot_ = at;
        spotSince_ = now;
    }
    if (!walkHeld_) {
        const auto reach = engine::UiDriver::reach(path, true);
        if (!reach.ok || !engine::UiDriver::press(path, kWalkFinger)) return;
        walkHeld_ = true;
        walkFinger_ = reach.point;
        lastSpot_ = at;
        spotSince_ = now;
        // The driver feeds a finger one step a frame: a push in the press's frame would keep a
        // step queued behind every later one, and a busy driver lets no tap through.
        return;
    }
    engine::GameObject* stick = engine::GameObject::find(path);
    auto* joystick = stick ? stick->getComponent<engine::VirtualJoystick>() : nullptr;
    const float push =
        (joystick ? joystick->movementRange : 100) * 1.2f * float(engine::Screen::height()) / 720.f;
    if (dodge && now > sideStepUntil_) {
        sideStepUntil_ = now + kDodge;
        sideStepDir_ = -sideStepDir_;
    }
    engine::Vec2 dir = dodge                  ? engine::Vec2(float(sideStepDir_), 0)
                       : now < sideStepUntil_ ? engine::Vec2(float(sideStepDir_), 0.4f)
                                              : engine::Vec2(0, 1);
    // A sheep in the line of fire: it steps aside, away from the sheep, facing the target, so
    // it comes round to where the line is clear.
    if (s.flockInWay && !dodge) {
        const float side = glm::dot(*s.flockInWay - s.rig.eye->position(), s.rig.eye->right());
        dir = engine::Vec2(side > 0 ? -1.f : 1.f, s.distance > kCloseIn ? 0.6f : 0.f);
    }
    // Beside the flames it goes round them: what of its way leads into them is turned aside and
    // it is drawn a little out (the stick as seen from where it faces).
    const engine::Vec3 f = s.rig.eye->forward(), r = s.rig.eye->right();
    engine::Vec2 out(glm::dot(away, r), glm::dot(away, f));
    if (burning && glm::length(out) > 1e-3f) {
        out = glm::normalize(out);
        if (!(s.target && (!s.inReach || dodge))) dir = out;  // only out of them
        if (const float into = glm::dot(dir, out); into < 0) dir -= into * out;
        if (glm::length(dir) < 0.2f) dir = engine::Vec2(out.y, -out.x);
        dir = glm::normalize(dir) + 0.6f * out;
    }
    engine::UiDriver::moveTo(walkFinger_ + glm::normalize(dir) * push, kWalkFinger);
}

// Shots from the clip going down or the launchers' shot times moving; hits from the health of
// the things going down soon after a shot.
void StageBot::count(const Situation& s, double now) {
    if (s.selector) {
        const int clip = s.selector->currentammo, weapon = s.selector->currentWeapon;
        // Only while its fire is held: a weapon switch also changes the clip shown.
        if (weapon == lastWeapon_ && clip < lastClip_ && fireHeld_) {
            record_.shots += lastClip_ - clip;
            lastFired_ = now;
        }
        if (clip != lastClip_) clipSince_ = now;
        lastClip_ = clip;
        lastWeapon_ = weapon;
    } else if (auto* registry = GameController::Instance()->refAllController.get()) {
        WeaponController* c = registry->getCurrentController();
        for (int slot = 0; c && slot < 3; ++slot) {
            WeaponLauncher* l = c->launcherAt(slot);
            if (size_t(slot) >= launcherShots_.size()) launcherShots_.resize(size_t(slot) + 1, -1);
            const float t = l ? l->nextFireTime : -1;
            if (l && launcherShots_[size_t(slot)] >= 0 && t != launcherShots_[size_t(slot)]) {
                ++record_.shots;
                lastFired_ = now;
            }
            launcherShots_[size_t(slot)] = t;
        }
    }
    std::vector<std::pair<engine::Ref<engine::GameObject>, float>> seen;
    for (const BotSight::Thing& t : s.things) {
        for (auto& [obj, health] : healthSeen_)
            if (obj.get() == t.object && t.health < health && now - lastFired_ < 1) ++record_.hits;
        seen.emplace_back(engine::Ref<engine::GameObject>(t.object), t.health);
    }
    // A thing gone since the last frame fell to the last shot.
    if (now - lastFired_ < 1)
        for (auto& [obj, health] : healthSeen_) {
            const bool still =
                std::any_of(s.things.begin(), s.things.end(),
                            [&](const BotSight::Thing& t) { return t.object == obj.get(); });
            if (!still) ++record_.hits;
        }
    healthSeen_ = std::move(seen);
}
