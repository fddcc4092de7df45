#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class BotHands;
class GameSceneController;
class camerarotate;
class playerrotate;

// Plays a stage as a clumsy player would: taps the briefing and the screens, turns the soldier
// toward the nearest living enemy in sight through the look axes, holds the fire button while on
// target, reloads when the clip is empty, pays for a continue when the wallet allows it.
class StageBot {
public:
    // One frame of play; returns what the bot is doing, for the log.
    std::string tick(GameSceneController& stage, BotHands& hands, double now);
    // Lets go of everything held (scene change, end of play).
    void letGo();

    int shotsHeld() const { return presses_; }

private:
    std::string screens(GameSceneController& stage, BotHands& hands, double now);
    std::string fight(BotHands& hands, double now);
    engine::GameObject* pickTarget(engine::Transform& eye, int mask);
    void turnToward(engine::Vec3 point, engine::Transform& eye, engine::GameObject& body,
                    playerrotate* yaw, camerarotate* pitch);
    bool onTarget(engine::Transform& eye, int mask) const;
    void hold(bool fire, double now);
    void reload(engine::GameObject& body, BotHands& hands, double now);

    engine::Ref<GameSceneController> stage_;
    engine::Ref<engine::GameObject> target_;
    bool fireHeld_ = false;
    double fireSince_ = 0, offTargetSince_ = 0, lastReload_ = -1e9;
    int lastClip_ = -1;
    double clipSince_ = 0;
    int presses_ = 0;
};
