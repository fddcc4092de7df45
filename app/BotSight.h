#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// What the bot sees of the stage: the things it may shoot, those it must spare, and whether a
// ray from its eye reaches them. Only what a player could tell from the screen: where a thing
// stands, what kind it is, whether it still moves.
namespace BotSight {

// Charger: an animal that is not the stage's prey but runs at the player. Target: a stage's
// special target (a fuel tank to burst), which does not fight back.
enum class Kind { Soldier, Vehicle, Prey, Predator, Charger, Protected, Target };

struct Thing {
    engine::GameObject* object = nullptr;
    Kind kind = Kind::Soldier;
    engine::Vec3 aim{0};       // where to put the crosshair on it
    engine::Vec3 velocity{0};  // how it moved since the bot last looked (the bot fills it in)
    float health = 0;
};

constexpr float kSightRange = 300;
// A charging animal that is not the stage's prey is shot only this close.
constexpr float kChargeRange = 25;

// Every living thing tagged as an enemy, with its kind, and the special targets still standing.
std::vector<Thing> living();
bool shootable(const Thing& t, engine::Vec3 eye);
// The root of what a ray from `from` toward `to` strikes first (null for nothing).
engine::GameObject* struck(engine::Vec3 from, engine::Vec3 dir, int mask);
// Whether the ray from the eye toward the thing's aim point reaches the thing first.
bool inSight(const Thing& t, engine::Vec3 eye, int mask);
// The living things within `radius` of `point` that may be shot.
int groupAround(const std::vector<Thing>& all, engine::Vec3 point, float radius, engine::Vec3 eye);
const char* name(Kind k);

}  // namespace BotSight
