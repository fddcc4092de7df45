#pragma once
#include <random>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Particle.h"

namespace engine {

class GameObject;

// What particle collisions ask of the physics world; the physics module installs one.
class ParticleCollisionWorld {
public:
    virtual ~ParticleCollisionWorld() = default;
    // The first solid (non-trigger) collider's object on the segment, or null.
    virtual GameObject* firstHit(const Vec3& from, const Vec3& to, int layerMask) = 0;
    // Tells both sides: onParticleCollision(owner) on the target, (target) on the owner.
    virtual void report(GameObject* target, GameObject* owner) = 0;
};

// Billboard particles, simulated on the scaled clock in world space: a playing system emits
// `emissionRate` particles a second for `duration` seconds (again and again when looping) from
// its position into a cone around its forward. A stopped system emits no more and its particles
// live out their lifetimes; emit(n) adds particles at once, playing or not.
// With `collision` on, each live particle's step is swept against the physics world's solid
// colliders on `collisionMask`: a particle that meets one dies there, and each object struck in
// a step is reported once to both sides (onParticleCollision).
// isPlaying: from play until stop, or, without looping, until the duration is over and the last
// particle has died. With playOnAwake the system plays whenever it is enabled.
class ParticleSystem : public Behaviour {
public:
    static void bind(ClassInfo<ParticleSystem>& c);

    void play(bool withChildren = true);
    void stop(bool withChildren = true, bool clearParticles = false);
    void pause(bool withChildren = true);
    void clear(bool withChildren = true);
    void emit(int count);
    // Advances the system by dt seconds; update does it with the frame's scaled delta.
    void simulate(float dt);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool isEmitting() const;
    // Playing, or still showing particles.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    float duration() const { return duration_; }
    void setDuration(float s) { duration_ = s; }
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }
    Color startColor() const { return startColor_; }
    void setStartColor(const Color& c) { startColor_ = c; }
    float startSize() const { return startSize_; }
    void setStartSize(float s) { startSize_ = s; }
    float startLifetime() const { return startLifetime_; }
    void setStartLifetime(float s) { startLifetime_ = s; }
    float startSpeed() const { return startSpeed_; }
    void setStartSpeed(float s) { startSpeed_ = s; }
    // Particles a second while playing.
    float emissionRate() const { return emissionRate_; }
    void setEmissionRate(float r) { emissionRate_ = r; }
    bool emissionEnabled() const { return emissionEnabled_; }
    void setEmissionEnabled(bool on) { emissionEnabled_ = on; }
    int maxParticles() const { return maxParticles_; }
    void setMaxParticles(int n) { maxParticles_ = n; }
    float gravityModifier() const { return gravity_; }
    void setGravityModifier(float g) { gravity_ = g; }
    // Half-angle of the emission cone in degrees (0: straight along forward).
    float coneAngle() const { return coneAngle_; }
    void setConeAngle(float degrees) { coneAngle_ = degrees; }
    // Particles fade to transparent over their lifetime.
    bool fadeOut() const { return fadeOut_; }
    void setFadeOut(bool on) { fadeOut_ = on; }
    bool collision() const { return collision_; }
    void setCollision(bool on) { collision_ = on; }
    int collisionMask() const { return collisionMask_; }
    void setCollisionMask(int mask) { collisionMask_ = mask; }
    static void setCollisionWorld(ParticleCollisionWorld* world);
    Material& material() { return material_; }
    const Material& material() const { return material_; }

    void update() override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    template <class Fn>
    void forSystems(bool withChildren, Fn&& fn);
    void spawn();
    Vec3 coneDirection();
    bool collide(const std::vector<Vec3>& before);  // false once this system is gone

    float duration_ = 5;
    bool loop_ = true;
    bool playOnAwake_ = true;
    Color startColor_{};
    float startSize_ = 1;
    float startLifetime_ = 5;
    float startSpeed_ = 5;
    float emissionRate_ = 10;
    bool emissionEnabled_ = true;
    int maxParticles_ = 1000;
    float gravity_ = 0;
    float coneAngle_ = 25;
    bool fadeOut_ = true;
    bool collision_ = false;
    int collisionMask_ = -1;
    Material material_;

    bool playing_ = false;
    bool paused_ = false;
    bool cycleDone_ = false;  // a one-shot system has used up its duration
    float time_ = 0;
    float pendingEmission_ = 0;
    std::vector<Particle> particles_;
    std::minstd_rand random_;  // its own, so effects never shift the game's random sequence
};

}  // namespace engine
