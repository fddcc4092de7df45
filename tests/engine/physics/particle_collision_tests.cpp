// Particle systems with collision on: their particles meet the world's solid colliders, die there
// and report the hit to both sides once per struck object and step.
#include "engine/graphics/ParticleSystem.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace phystest {
namespace {

class ParticleCollisionTest : public PhysicsTest {
protected:
    // A jet along +z from the origin: 20 fast, straight particles a second.
    static ParticleSystem* jet(bool collision, int mask = Physics::kAllLayers) {
        GameObject* go = make("Jet", {0, 0, 0});
        go->addComponent<Recorder>();
        auto* ps = go->addComponent<ParticleSystem>();
        ps->setConeAngle(0);
        ps->setStartSpeed(20);
        ps->setStartLifetime(2);
        ps->setEmissionRate(20);
        ps->setCollision(collision);
        ps->setCollisionMask(mask);
        ps->play();
        return ps;
    }
    static GameObject* wall(const std::string& name, float z, int layer = 0, bool trigger = false) {
        BoxCollider* c = box(name, {0, 0, z}, {4, 4, 0.2f}, layer);
        c->setIsTrigger(trigger);
        c->gameObject()->addComponent<Recorder>();
        return c->gameObject();
    }
    static float farthest(const ParticleSystem& ps) {
        float z = 0;
        for (const Particle& p : ps.particles()) z = std::max(z, p.position.z);
        return z;
    }
};

TEST_F(ParticleCollisionTest, ParticlesStopAtASolidWallAndEachStepReportsItOnceToBothSides) {
    ParticleSystem* ps = jet(true);
    wall("Wall", 5);
    frames(60);  // 1.2 s: the stream has reached the wall 0.25 s in
    EXPECT_LT(farthest(*ps), 5.0f) << "a particle went through the wall";
    const int onWall = countOf("Wall:particle:Jet"), onJet = countOf("Jet:particle:Wall");
    EXPECT_GT(onWall, 10);
    EXPECT_EQ(onWall, onJet);
    EXPECT_LE(onWall, 60) << "more than one report per step";
}

TEST_F(ParticleCollisionTest, NothingIsReportedWhereTheParticlesDoNotCollide) {
    struct Case {
        const char* what;
        bool collision;
        int wallLayer;
        bool trigger;
        int mask;
    };
    for (const Case& c : {Case{"collision off", false, 0, false, Physics::kAllLayers},
                          Case{"wall outside the mask", true, 5, false, ~(1 << 5)},
                          Case{"trigger wall", true, 0, true, Physics::kAllLayers}}) {
        SCOPED_TRACE(c.what);
        Engine::reset();
        journal().clear();
        Physics::install();
        ParticleSystem* ps = jet(c.collision, c.mask);
        wall("Wall", 5, c.wallLayer, c.trigger);
        frames(60);
        EXPECT_EQ(countOf("Wall:particle:Jet"), 0);
        EXPECT_GT(farthest(*ps), 10.0f) << "the stream stopped at the wall";
    }
}

// What a hit does may remove the jet: the sweep stops there.
class Extinguisher : public Behaviour {
public:
    void onParticleCollision(GameObject* other) override {
        if (other) destroyImmediate(other);
    }
};

TEST_F(ParticleCollisionTest, AReportThatRemovesTheJetEndsTheSweepSafely) {
    jet(true);
    GameObject* w = wall("Wall", 2);
    w->addComponent<Extinguisher>();
    frames(30);
    EXPECT_EQ(GameObject::find("Jet"), nullptr);
    EXPECT_EQ(countOf("Wall:particle:Jet"), 1);
}

}  // namespace
}  // namespace phystest
