/*
 * Exercises a particle system through the engine's own frame loop: emission, lifetime, looping,
 * pausing, motion and its reach into child systems. Each test gets a silent system from the
 * fixture, sets it up, advances time in fixed steps and reads back counts, flags or particle data.
 * Expected counts are rate times elapsed time, less the particles whose lifetime has run out, so
 * the step size and the number of frames are part of each expectation.
 */
#include "GraphicsTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleTest : public graphicstest::GraphicsTest {
protected:
    // Adding the component already starts playback, before the flag can be written, so clearing
    // playOnAwake is not enough: the explicit stop is what gives the caller an idle, empty system.
    // The stop leaves children alone, since its first argument is false.
    ParticleSystem* make(bool playOnAwake = false, GameObject* parent = nullptr) {
        GameObject* go = GameObject::create("Fx");
        if (parent) go->transform()->setParent(parent->transform());
        auto* p = go->addComponent<ParticleSystem>();
        p->setPlayOnAwake(playOnAwake);
        if (!playOnAwake) p->stop(false, true);  // it already played on being added
        return p;
    }
    // At the default step, n frames are n tenths of a second, the figure the timing comments in
    // the tests rely on.
    static void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Engine::get().frame(dt);
    }
};

TEST_F(ParticleTest, EmitAddsParticlesAtOnceWhetherPlayingOrNot) {
    ParticleSystem* p = make();
    EXPECT_FALSE(p->isPlaying());
    p->emit(7);
    EXPECT_EQ(p->particleCount(), 7);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isAlive());
    // Lifetime is taken at emission: the seven particles already out keep theirs, and only the
    // next three get 0.25 s.
    p->setStartLifetime(0.25f);
    p->emit(3);
    frames(3);  // 0.3 s: the short-lived three are gone, the others live on
    EXPECT_EQ(p->particleCount(), 7);
    p->setMaxParticles(10);
    // Seven are alive and the cap is 10, so only three of the 50 requested are added.
    p->emit(50);
    EXPECT_EQ(p->particleCount(), 10);
}

TEST_F(ParticleTest, PlayingEmitsAtTheRateUntilStopped) {
    ParticleSystem* p = make();
    p->setEmissionRate(20);
    p->setStartLifetime(10);
    p->play();
    EXPECT_TRUE(p->isPlaying());
    frames(10);  // one second
    // 20 per second over 10 steps of 0.1 s makes 20; the margin of one allows for rounding in the
    // summed time.
    EXPECT_NEAR(p->particleCount(), 20, 1);
    p->stop();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->isEmitting());
    frames(5);
    EXPECT_NEAR(p->particleCount(), 20, 1);  // no more, the old ones live out their lives
    // The second argument removes live particles too, where the plain stop above only ended
    // emission.
    p->stop(true, true);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleTest, OneShotStopsPlayingWhenItsLastParticleDies) {
    ParticleSystem* p = make();
    p->setLoop(false);
    p->setDuration(0.5f);
    p->setEmissionRate(10);
    p->setStartLifetime(1);
    p->play();
    frames(10);  // 1 s: emission ended at 0.5 s, the last particle is still alive
    // 10 per second for 0.5 s gives five, and with a lifetime of 1 s none has died yet.
    EXPECT_EQ(p->particleCount(), 5);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_FALSE(p->isEmitting());
    // This reaches 1.6 s, past the 1.5 s at which a particle born at the end of emission dies.
    frames(6);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
    p->play();  // a spent one-shot starts over
    EXPECT_TRUE(p->isEmitting());
    EXPECT_FLOAT_EQ(p->time(), 0);
}

TEST_F(ParticleTest, LoopingKeepsEmittingAcrossCycles) {
    ParticleSystem* p = make();
    p->setDuration(0.3f);
    p->setEmissionRate(10);
    p->setStartLifetime(100);
    p->play();
    frames(30);
    EXPECT_TRUE(p->isPlaying());
    // 3 s covers ten cycles of 0.3 s. At 10 per second that is 30 particles, none lost at cycle
    // ends, and the lifetime of 100 s keeps them all alive.
    EXPECT_NEAR(p->particleCount(), 30, 1);
    EXPECT_LT(p->time(), 0.3f);
}

TEST_F(ParticleTest, PausedAndTimeScaleZeroFreezeTheSystem) {
    ParticleSystem* p = make(true);
    p->setStartSpeed(1);
    p->emit(1);
    Vec3 start = p->particles()[0].position;
    Time::setTimeScale(0, "test");
    frames(5);
    EXPECT_EQ(p->particles()[0].position, start);
    // Time must run again before the pause is tested, or the zero scale alone would hold the
    // particle still.
    Time::setTimeScale(1, "test");
    p->pause();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isPaused());
    frames(5);
    EXPECT_EQ(p->particles()[0].position, start);
    p->play();
    frames(1);
    EXPECT_NE(p->particles()[0].position, start);
}

TEST_F(ParticleTest, ParticlesLeaveAlongForwardAndFallWithGravity) {
    ParticleSystem* p = make();
    p->transform()->setEulerAngles({0, 90, 0});  // forward is +X
    // A zero cone angle removes the spread, so the direction is exact: 2 units/s for 0.5 s puts
    // the particle at x = 1.
    p->setConeAngle(0);
    p->setStartSpeed(2);
    p->setGravityModifier(1);
    p->emit(1);
    frames(5);
    const Particle& q = p->particles()[0];
    EXPECT_NEAR(q.position.x, 1.f, 1e-3f);
    EXPECT_LT(q.position.y, -0.5f);
    EXPECT_LT(q.color.a, 1.f);  // fading over its life
}

TEST_F(ParticleTest, PlayAndStopReachChildSystems) {
    ParticleSystem* root = make();
    ParticleSystem* child = make(false, root->gameObject());
    root->play();
    EXPECT_TRUE(child->isPlaying());
    // With false the stop stays on the root; the default call below reaches the child as well.
    root->stop(false);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    root->stop();
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleTest, PlayOnAwakeRestartsOnEveryEnable) {
    ParticleSystem* p = make(true);
    // Stopping first means that only the enable below can have set the system playing again.
    p->stop();
    p->gameObject()->setActive(false);
    p->gameObject()->setActive(true);
    EXPECT_TRUE(p->isPlaying());
}

}  // namespace
