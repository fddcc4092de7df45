/*
 * Runs a particle effect frame by frame: update passes the scaled delta to simulate, which ages
 * and moves the live particles, sweeps them against the collision world, removes the expired ones
 * and then emits what is due. The play controls only change flags, the clock and the particle
 * list, for one system or through its children. All systems share one collision world pointer, and
 * while it is null particles are not swept.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Graphics.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
// Float steps add up a hair short (ten frames of 0.1 s at 10 a second give 9.99999 particles).
constexpr float kEmissionSlack = 1e-3f;
ParticleCollisionWorld* collisionWorld = nullptr;
// Seeds run 1, 2, 3 in the order systems awake, so each gets its own sequence and the same awake
// order repeats the same effects.
unsigned nextSeed() {
    static unsigned seed = 1;
    return seed++;
}
}  // namespace

void ParticleSystem::bind(ClassInfo<ParticleSystem>& c) {
    c.field("duration", &ParticleSystem::duration_)
        .field("loop", &ParticleSystem::loop_)
        .field("playOnAwake", &ParticleSystem::playOnAwake_)
        .field("startColor", &ParticleSystem::startColor_)
        .field("startSize", &ParticleSystem::startSize_)
        .field("startLifetime", &ParticleSystem::startLifetime_)
        .field("startSpeed", &ParticleSystem::startSpeed_)
        .field("emissionRate", &ParticleSystem::emissionRate_)
        .field("emissionEnabled", &ParticleSystem::emissionEnabled_)
        .field("maxParticles", &ParticleSystem::maxParticles_)
        .field("gravityModifier", &ParticleSystem::gravity_)
        .field("coneAngle", &ParticleSystem::coneAngle_)
        .field("fadeOut", &ParticleSystem::fadeOut_)
        .field("collision", &ParticleSystem::collision_)
        .field("collisionMask", &ParticleSystem::collisionMask_)
        .field("material", &ParticleSystem::material_)
        .method("Emit", &ParticleSystem::emit);
}

template <class Fn>
void ParticleSystem::forSystems(bool withChildren, Fn&& fn) {
    if (!withChildren) return fn(*this);
    for (ParticleSystem* p : gameObject()->getComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::play(bool withChildren) {
    forSystems(withChildren, [](ParticleSystem& p) {
        // A paused system, or one still inside its cycle, keeps its clock and emission fraction;
        // only a stopped or finished one starts again from zero.
        if (!p.playing_ || p.cycleDone_) {
            p.time_ = 0;
            p.pendingEmission_ = 0;
        }
        p.playing_ = true;
        p.paused_ = false;
        p.cycleDone_ = false;
    });
}

void ParticleSystem::stop(bool withChildren, bool clearParticles) {
    forSystems(withChildren, [clearParticles](ParticleSystem& p) {
        p.playing_ = p.paused_ = false;
        p.time_ = 0;
        if (clearParticles) p.particles_.clear();
    });
}

void ParticleSystem::pause(bool withChildren) {
    forSystems(withChildren, [](ParticleSystem& p) { p.paused_ = true; });
}

void ParticleSystem::clear(bool withChildren) {
    forSystems(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) spawn();
}

bool ParticleSystem::isEmitting() const {
    return isPlaying() && !cycleDone_ && emissionEnabled_ && emissionRate_ > 0;
}

void ParticleSystem::setCollisionWorld(ParticleCollisionWorld* world) {
    collisionWorld = world;
}

void ParticleSystem::simulate(float dt) {
    if (paused_ || dt <= 0) return;
    Vec3 pull(0, -kGravity * gravity_ * dt, 0);
    // The starting positions are copied before the step because collide pairs them with particles
    // by index; nothing may add or remove particles in between.
    const bool sweeping = collision_ && collisionWorld && !particles_.empty();
    std::vector<Vec3> before;
    if (sweeping) {
        before.reserve(particles_.size());
        for (const Particle& p : particles_) before.push_back(p.position);
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += pull;
        p.position += p.velocity * dt;
        // With a start alpha of 1, a particle aged 1 of 5 seconds has alpha 0.8. The divisor is
        // positive because spawn refuses lifetimes of zero or less.
        if (fadeOut_) p.color.a = startColor_.a * std::max(0.f, 1 - p.age / p.lifetime);
    }
    // The reports may have destroyed this system, so no member may be touched after a false
    // result.
    if (sweeping && !collide(before)) return;
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // A stopped system gets this far so that its remaining particles still move, age and die.
    if (!playing_) return;
    if (!cycleDone_) {
        // A one-shot emits only for the part of the step inside its duration: at 4.95 of 5
        // seconds, a 0.1 step counts as 0.05, or half a particle at 10 a second.
        float active = std::min(dt, std::max(0.f, duration_ - time_));
        if (loop_) active = dt;
        if (emissionEnabled_) pendingEmission_ += emissionRate_ * active;
        time_ += dt;
        if (time_ >= duration_) {
            // Wrapping keeps the overshoot, so 5.03 becomes 0.03 in a 5 second cycle. A zero
            // duration would make fmod return NaN, so such a system finishes its cycle instead.
            if (loop_ && duration_ > 0)
                time_ = std::fmod(time_, duration_);
            else
                cycleDone_ = true;
        }
    }
    // The fraction carries over: 2.7 emits 2 and leaves 0.7. When the slack rounds 0.99999 up to
    // 1, the remainder turns slightly negative, so the total does not drift upwards.
    int due = int(pendingEmission_ + kEmissionSlack);
    pendingEmission_ -= float(due);
    emit(due);
    // Checked after emitting, so a one-shot whose last step still produced particles stays playing
    // until they die.
    if (cycleDone_ && particles_.empty()) playing_ = false;
}

// Sweeps first and reports afterwards, so callbacks cannot change the particle list while it is
// being indexed. Three particles hitting one wall in a step give a single report.
bool ParticleSystem::collide(const std::vector<Vec3>& before) {
    std::vector<Ref<GameObject>> struck;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        // A particle whose lifetime ran out in this step can no longer hit anything.
        if (p.age >= p.lifetime) continue;
        GameObject* hit = collisionWorld->firstHit(before[i], p.position, collisionMask_);
        if (!hit) continue;
        p.age = p.lifetime;  // spent on what it met
        bool known = false;
        for (const Ref<GameObject>& s : struck) known = known || s.get() == hit;
        if (!known) struck.emplace_back(hit);
    }
    // A report may remove this system or what it struck: each is checked before its turn.
    Ref<ParticleSystem> self(this);
    for (const Ref<GameObject>& s : struck) {
        if (!self) return false;
        if (s) collisionWorld->report(s.get(), gameObject());
    }
    return bool(self);
}

void ParticleSystem::spawn() {
    // At the limit the particle is dropped, not postponed, since simulate has already subtracted
    // it from the pending amount.
    if (int(particles_.size()) >= maxParticles_ || startLifetime_ <= 0) return;
    Particle p;
    p.position = transform()->position();
    p.velocity = coneDirection() * startSpeed_;
    p.color = startColor_;
    p.size = startSize_;
    p.lifetime = startLifetime_;
    particles_.push_back(p);
}

// Picks a point on a disc one unit ahead and normalizes it. The square root spreads points evenly
// over the area: a draw of 0.25 lands at half the radius. The clamp to 89 degrees keeps the
// tangent finite and positive.
Vec3 ParticleSystem::coneDirection() {
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    float spread = std::tan(std::clamp(coneAngle_, 0.f, 89.f) * math::kDeg2Rad);
    float r = spread * std::sqrt(unit(random_)), th = 2 * math::kPi * unit(random_);
    Vec3 local(r * std::cos(th), r * std::sin(th), 1);
    return transform()->rotation() * glm::normalize(local);
}

void ParticleSystem::awake() {
    Graphics::install();
    random_.seed(nextSeed());
}

void ParticleSystem::onEnable() {
    Graphics::add(this);
    // Starts this system alone; child systems go through their own onEnable.
    if (playOnAwake_) play(false);
}

void ParticleSystem::onDisable() {
    // Flags, clock and particles are left as they are, so enabling again carries on from them.
    Graphics::remove(this);
}

void ParticleSystem::update() {
    simulate(Time::deltaTime());
}

}  // namespace engine
