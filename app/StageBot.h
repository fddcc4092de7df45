#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/BotLook.h"
#include "app/BotSight.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class BotHands;
class GameSceneController;
class weaponselector;

// Plays a stage as a player would, through the HUD's controls and the look input alone: taps
// the briefing and the screens, turns toward the nearest thing it may shoot, walks to it with the
// joystick when nothing is in reach, fires while on target, and works the rest of the HUD
// (reload, weapon switch, grenades, air strike, medipack, armour, rockets) by one decision
// table. A passive bot never attacks: it shows that a stage is a fight.
class StageBot {
public:
    // How the stage has gone so far, for the run's closing line.
    struct Record {
        std::string stage;                // "M-S"
        std::string result = "unplayed";  // playing, won, lost
        int tries = 0;                    // starts of this stage
        float time = 0;                   // the stage clock of the last try
        int kills = 0, headShots = 0, shots = 0, hits = 0;
        float health = 0;
        std::string line() const;
    };

    // What the bot sees this frame; the decision table reads only this.
    struct Situation {
        int controller = -1;
        bool soldier = false;
        BotLook::Rig rig;
        weaponselector* selector = nullptr;
        int mask = ~0;
        float range = 100;  // of the shown gun
        bool rays = true;   // the shown gun strikes by ray (rays pass through animals)
        bool rocketGun = false;
        engine::Transform* muzzle = nullptr;  // of a gun whose slow round is led (the slug gun)
        int clip = 1, grenades = 0, missiles = 0, mediPacks = 0, airStrikes = 0, cash = 0;
        float health = 100;
        bool armourWorn = false, crouching = false, reloading = false;
        bool outOfRounds = false;     // the shown gun has nothing left to load
        bool otherGunLoaded = false;  // another gun it owns has rounds in its clip or reserve
        std::vector<BotSight::Thing> things;
        const BotSight::Thing* target = nullptr;
        bool seen = false, inReach = false, onTarget = false;
        float distance = 0;
        int group = 0;  // shootable things around the target
        // The spared animal that stands in the line of fire to the kept target, when one does.
        std::optional<engine::Vec3> flockInWay;
    };

    bool passive = false;

    // One frame of play; returns what the bot is doing, for the log.
    std::string tick(GameSceneController& stage, BotHands& hands, double now);
    // Lets go of everything held (scene change, end of play).
    void letGo();

    int shotsHeld() const { return presses_; }
    const Record& record() const { return record_; }

    // The controls the decision table may tap, in order of precedence, and when.
    struct Rule {
        const char* what;
        const char* control;  // below GameplayHUD/; "#" stands for the controller's id
        double gap;           // seconds before the rule taps again (the control must answer)
        bool (*when)(const Situation&, const StageBot&);
    };
    static const std::vector<Rule>& rules();
    static bool wantsGrenade(const Situation& s, const StageBot& b);
    // The first rule that holds whose control can be tapped (null for none).
    const Rule* decide(const Situation& s, const std::function<bool(const std::string&)>& canTap,
                       double now) const;
    static std::string controlOf(const Rule& r, int controller);

private:
    std::string screens(BotHands& hands, double now);
    std::string fight(BotHands& hands, double now);
    bool see(Situation& s);
    void pickTarget(Situation& s);
    engine::Vec3 lead(const Situation& s);
    void keepRecord(GameSceneController& stage);
    void count(const Situation& s, double now);
    void hold(bool fire, const Situation& s, double now);
    void walk(const Situation& s, double now);
    void aim(bool on, const Situation& s);
    void releaseFinger(int finger, bool& held);

    engine::Ref<GameSceneController> stage_;
    engine::Ref<engine::GameObject> target_;
    BotLook look_;
    Record record_;
    bool started_ = false;
    // Fire, walking and aiming: held fingers.
    bool fireHeld_ = false, walkHeld_ = false, aimHeld_ = false;
    std::string fireControl_;
    double fireSince_ = 0, offTargetSince_ = 0, lastReload_ = -1e9;
    double fireLetGo_ = -1e9, now_ = 0;  // when the fire finger was last lifted; this frame
    int presses_ = 0;
    // Walking: where it stood a moment ago, and a side step when that did not change.
    engine::Vec3 lastSpot_{0};
    double spotSince_ = 0, sideStepUntil_ = 0;
    int sideStepDir_ = 1;
    engine::Vec2 walkFinger_{0};
    // Counting shots and hits: the clip, the launchers' shot times, the things' health.
    int lastClip_ = -1, lastWeapon_ = -1;
    double clipSince_ = 0, lastFired_ = -1e9;
    std::vector<float> launcherShots_;
    std::vector<std::pair<engine::Ref<engine::GameObject>, float>> healthSeen_;
    std::map<std::string, double> lastRuleTap_;  // by rule, when it last tapped
    // Where each thing stood when last seen, and when: how fast it moves.
    std::map<const engine::GameObject*, std::pair<engine::Vec3, double>> seenAt_;
    // Leading a running target: the one led, where it was and how fast it moves.
    engine::Ref<engine::GameObject> ledObject_;
    engine::Vec3 ledAt_{0}, ledVelocity_{0};
    double ledTime_ = 0;
};
