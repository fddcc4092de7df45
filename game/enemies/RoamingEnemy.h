#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

namespace engine {
class NavMeshAgent;
class Animator;
class AudioSource;
class Transform;
}  // namespace engine

// What the stand-alone roaming enemies share: wandering round their start with wall feelers,
// sight of the player, hurt sounds and a pushed death into a body template. They take damage
// only through the message "Damage" and report nothing to the stage.
class RoamingEnemy : public engine::Behaviour {
public:
    float wanderRadius = 10;
    float wanderTimer = 5;
    float hitpoints = 100;
    engine::TemplateRef spawnobject;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::NavMeshAgent> agent;
    float walkspeed = 2;
    float runspeed = 5;
    float timer = 0;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> player;
    float viewangle = 60;
    float viewdistance = 20;
    float attackdistance = 1.5f;
    engine::Ref<engine::AudioSource> myaudio;
    std::vector<engine::AudioClipRef> hurtSounds;
    float oldhitpoints = 0;
    int mask = -1;
    float walltreshold = 2;
    engine::Vec3 hitreactionVector{0};
    engine::Vec3 startposition{0};

    static void bind(engine::ClassInfo<RoamingEnemy>& c);

    void Damage(float damage);
    void hitvector(engine::Vec3 davector);
    void dowander();

protected:
    void awake() override;
    void start() override;

    // "gethit" for the frame after hitpoints changed.
    void updateHitFlag();
    // At no hitpoints: the body in its place, nearby bodies pushed away, the enemy removed.
    bool dieIfDone(float pushForce);
    // From the enemy to just above the player's feet.
    engine::Vec3 toPlayer() const;
    bool inSight(const engine::Vec3& direction) const;
    void turnToward(const engine::Vec3& direction, float factor);

private:
    void turn(float angle);
    bool feeler(const engine::Vec3& direction) const;
};
