// The shipped soldier templates on their shipped animators: every state the game drives holds
// its own pose, the walk and run swing the legs, the death lays the soldier on the ground and
// the grenadier's throw brings his arm over. The vehicles' rotors turn and the tank's turret
// turns with its gun's aim while staying level.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Resources.h"
#include "game/setup/GameSetup.h"

namespace {

constexpr float kDt = 1.f / 60;

class ModelRig : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        engine::Resources::setAssetsRoot(GAME_ASSETS_DIR);
        setupGame();
    }
    void TearDown() override {
        engine::Engine::reset();
        engine::Prefs::close();
    }

    // A template placed alone, its behaviours switched off so only the animation moves it.
    static engine::GameObject* place(const std::string& path) {
        auto t = engine::Resources::loadTemplate(path);
        EXPECT_TRUE(t) << path;
        if (!t) return nullptr;
        engine::GameObject* o = engine::instantiate(t);
        for (auto* b : o->getComponentsInChildren<engine::Behaviour>(true)) {
            if (!dynamic_cast<engine::Animator*>(b) && !dynamic_cast<engine::Animation*>(b)) {
                b->setEnabled(false);
            }
        }
        return o;
    }
    static void advance(float seconds) {
        for (int i = 0; i < int(seconds / kDt + 0.5f); ++i) engine::Engine::get().frame(kDt);
    }
};

const std::vector<std::string> kJoints = {"Model",
                                          "Model/Hips",
                                          "Model/Hips/Torso",
                                          "Model/Hips/Torso/ArmL",
                                          "Model/Hips/Torso/ArmL/ForeL",
                                          "Model/Hips/Torso/ArmR",
                                          "Model/Hips/Torso/ArmR/ForeR",
                                          "Model/Hips/LegL",
                                          "Model/Hips/LegL/ShinL",
                                          "Model/Hips/LegR",
                                          "Model/Hips/LegR/ShinR",
                                          "Head",
                                          "Rifle"};

struct Pose {
    std::map<std::string, engine::Quat> turn;
    std::map<std::string, engine::Vec3> at;
};

Pose poseOf(engine::GameObject* soldier) {
    Pose p;
    for (const auto& j : kJoints) {
        engine::Transform* t = soldier->transform()->find(j);
        EXPECT_NE(t, nullptr) << j;
        if (!t) continue;
        p.turn[j] = t->localRotation();
        p.at[j] = t->localPosition();
    }
    return p;
}

// The largest difference between two poses: degrees of any joint's turn, or centimetres of its
// place.
float apart(const Pose& a, const Pose& b) {
    float most = 0;
    for (const auto& j : kJoints) {
        float d = std::abs(glm::dot(a.turn.at(j), b.turn.at(j)));
        most = std::max(most, 2 * std::acos(std::min(1.f, d)) * 57.3f);
        most = std::max(most, glm::distance(a.at.at(j), b.at.at(j)) * 100);
    }
    return most;
}

// The states the enemy's controller drives, the parameter the game sets for each (a held bool
// or a trigger), and how far into it its pose is read.
struct StateCase {
    const char* state;
    const char* parameter;
    bool held;
    float seconds;
};
const std::vector<StateCase> kStates = {
    {"Idle", "", false, 0.5f},          {"Walk", "Walk", true, 0.25f},
    {"Run", "canRun", true, 0.15f},     {"Hide", "canHide", true, 0.4f},
    {"Fire", "Fire", false, 0.1f},      {"Hit", "Hit", false, 0.15f},
    {"Reload", "Reload", false, 0.5f},  {"Roll", "forwardRole", false, 0.2f},
    {"Attack", "AttackP", false, 0.2f}, {"Dead", "Die2", false, 1.5f}};

void drive(engine::Animator* animator, const StateCase& c) {
    if (!*c.parameter) return;
    if (c.held)
        animator->setBool(c.parameter, true);
    else
        animator->setTrigger(c.parameter);
}

TEST_F(ModelRig, EverySoldierStateHoldsItsOwnPose) {
    for (const char* path : {"EnemyModels/1/1_WexmoorEnemy", "EnemyModels/3/5_WexmoorEnemy"}) {
        SCOPED_TRACE(path);
        std::map<std::string, Pose> poses;
        for (const StateCase& c : kStates) {
            engine::GameObject* soldier = place(path);
            ASSERT_NE(soldier, nullptr);
            auto* animator = soldier->getComponent<engine::Animator>();
            ASSERT_NE(animator, nullptr);
            advance(0.1f);
            drive(animator, c);
            advance(c.seconds);
            ASSERT_TRUE(animator->isInState(c.state)) << c.state;
            poses[c.state] = poseOf(soldier);
            engine::destroyImmediate(soldier);
        }
        for (size_t i = 0; i < kStates.size(); ++i) {
            for (size_t k = i + 1; k < kStates.size(); ++k) {
                EXPECT_GT(apart(poses[kStates[i].state], poses[kStates[k].state]), 5)
                    << kStates[i].state << " and " << kStates[k].state << " look the same";
            }
        }
    }
}

// Walking and running swing the legs back and forth; standing still does not.
TEST_F(ModelRig, TheLegsSwingWhileHeWalksOrRuns) {
    struct Case {
        const char* state;  // the bool the game holds; none stands him still
        float leastSwing, mostSwing;
    };
    for (const Case& c : {Case{"", 0, 2}, Case{"Walk", 30, 90}, Case{"canRun", 50, 120}}) {
        engine::GameObject* soldier = place("EnemyModels/1/1_WexmoorEnemy");
        auto* animator = soldier->getComponent<engine::Animator>();
        advance(0.1f);
        if (*c.state) animator->setBool(c.state, true);
        advance(0.3f);
        engine::Transform* leg = soldier->transform()->find("Model/Hips/LegL");
        float lo = 180, hi = -180;
        for (int i = 0; i < 90; ++i) {
            advance(kDt);
            float pitch = glm::degrees(glm::eulerAngles(leg->localRotation()).x);
            lo = std::min(lo, pitch);
            hi = std::max(hi, pitch);
        }
        EXPECT_GE(hi - lo, c.leastSwing) << c.state;
        EXPECT_LE(hi - lo, c.mostSwing) << c.state;
        engine::destroyImmediate(soldier);
    }
}

// Shot dead, he goes over: his head ends near the ground, his body lies flat, and the pose holds.
// He tips back by his animation and falls the rest of the way loose, so his bodies stay on.
TEST_F(ModelRig, DeathLaysTheSoldierOnTheGround) {
    engine::GameObject* ground = engine::GameObject::create("Ground");
    ground->transform()->setPosition({0, -0.5f, 0});
    ground->addComponent<engine::BoxCollider>()->setSize({20, 1, 20});
    engine::GameObject* soldier = place("EnemyModels/2/2_WexmoorEnemy");
    for (auto* body : soldier->getComponentsInChildren<engine::Rigidbody>(true)) {
        body->setEnabled(true);
        for (auto* c : body->gameObject()->getComponents<engine::SphereCollider>())
            c->setEnabled(true);
    }
    auto* animator = soldier->getComponent<engine::Animator>();
    advance(0.2f);
    engine::Transform* head = soldier->transform()->find("Head");
    engine::Transform* body = soldier->transform()->find("Model");
    EXPECT_GT(head->position().y, 1.5f);
    animator->setTrigger("Die1");
    advance(0.3f);
    EXPECT_GT(head->position().y, 0.8f) << "he fell at once instead of going over";
    advance(1.2f);
    EXPECT_LT(head->position().y, 0.45f);
    EXPECT_LT(body->up().y, 0.3f) << "still upright";
    const float lying = head->position().y;
    advance(2);
    EXPECT_NEAR(head->position().y, lying, 0.01f);
}

// Rolling over, he is tucked: nothing of him goes under the ground, and he ends on his feet.
TEST_F(ModelRig, TheRollKeepsEveryPartAboveTheGround) {
    engine::GameObject* soldier = place("EnemyModels/2/3_WexmoorEnemy");
    auto* animator = soldier->getComponent<engine::Animator>();
    advance(0.1f);
    animator->setTrigger("forwardRole");
    engine::Transform* head = soldier->transform()->find("Head");
    bool rolled = false;
    float lowest = 10, lowestHead = 10;
    for (int i = 0; i < 120; ++i) {
        advance(kDt);
        rolled = rolled || animator->isInState("Roll");
        for (auto* part : soldier->getComponentsInChildren<engine::MeshRenderer>()) {
            if (part->gameObject()->name() != "Shadow")
                lowest = std::min(lowest, part->transform()->position().y);
        }
        lowestHead = std::min(lowestHead, head->position().y);
    }
    EXPECT_TRUE(rolled);
    // Parts' middles; the boots may dip a few centimetres as the knees straighten.
    EXPECT_GT(lowest, -0.08f) << "a part went under the ground";
    EXPECT_GT(lowestHead, 0.1f) << "his head went into the ground";
    EXPECT_GT(head->position().y, 1.5f) << "not back on his feet";
}

// The grenadier's throw brings his right hand up over his shoulder at the moment the grenade
// leaves it.
TEST_F(ModelRig, TheGrenadiersThrowBringsHisArmOver) {
    engine::GameObject* soldier = place("EnemyModels/3/5_WexmoorEnemy");
    auto* animator = soldier->getComponent<engine::Animator>();
    advance(0.2f);
    engine::Transform* hand = soldier->transform()->find("Model/Hips/Torso/ArmR/ForeR/Hand");
    ASSERT_NE(hand, nullptr);
    const float atRest = hand->position().y;
    animator->setTrigger("Fire");
    advance(0.22f);
    EXPECT_GT(hand->position().y, atRest + 0.5f);
}

TEST_F(ModelRig, RotorsSpinAndTheTurretTurnsLevelWithTheGunsAim) {
    engine::GameObject* heli = place("EnemyModels/5/Helicopter2");
    engine::Transform* rotor = heli->transform()->find("RotorHub");
    engine::Transform* tail = heli->transform()->find("TailRotorHub");
    ASSERT_TRUE(rotor && tail);
    advance(0.05f);
    engine::Quat r0 = rotor->localRotation(), t0 = tail->localRotation();
    advance(0.05f);
    EXPECT_LT(std::abs(glm::dot(r0, rotor->localRotation())), 0.99f);
    EXPECT_LT(std::abs(glm::dot(t0, tail->localRotation())), 0.99f);

    engine::GameObject* tank = place("EnemyModels/4/1");
    engine::Transform* nozzle = tank->transform()->find("Nozzle");
    engine::Transform* turret = tank->transform()->find("Nozzle/BarrelModel/Turret");
    engine::Transform* barrel = tank->transform()->find("Nozzle/BarrelModel/Barrel");
    ASSERT_TRUE(nozzle && turret && barrel);
    // At rest the gun points ahead of the hull.
    EXPECT_GT(barrel->position().z - tank->transform()->position().z, 1.5f);
    for (float yaw : {0.f, 60.f, 150.f, -100.f}) {
        nozzle->setEulerAngles({-90, yaw, 0});  // as the vehicle aims its gun mount
        EXPECT_NEAR(turret->up().y, 1, 1e-3) << yaw;
        engine::Vec3 ahead = turret->forward();
        EXPECT_NEAR(std::atan2(ahead.x, ahead.z) * 57.2958f, yaw > 180 ? yaw - 360 : yaw, 0.1f);
    }
}

}  // namespace

namespace {

// Impacts are placed with their up along the struck surface's normal: everything they throw
// flies off the surface, and the solid surfaces keep a mark.
TEST_F(ModelRig, ImpactsFlyOffTheSurfaceAndSolidOnesLeaveAMark) {
    struct Case {
        const char* kind;
        bool mark;
    };
    const engine::Vec3 normal = glm::normalize(engine::Vec3(1, 0.3f, -0.2f));
    for (const Case& c :
         {Case{"Normal", true}, Case{"Concrete", true}, Case{"Wood", true}, Case{"Metal", true},
          Case{"Glass", true}, Case{"Water", false}, Case{"Blood", false}}) {
        auto t = engine::Resources::loadTemplate(std::string("Weapons/Impacts/") + c.kind);
        ASSERT_TRUE(t) << c.kind;
        engine::GameObject* hit = engine::instantiate(
            t, {0, 1, 0}, engine::math::fromToRotation(engine::math::up(), normal));
        auto systems = hit->getComponentsInChildren<engine::ParticleSystem>(true);
        EXPECT_GE(systems.size(), 2u) << c.kind;
        for (auto* p : systems) {
            EXPECT_GT(glm::dot(p->transform()->forward(), normal), 0.99f)
                << c.kind << "/" << p->gameObject()->name() << " throws along the surface";
        }
        EXPECT_EQ(hit->transform()->find("Mark") != nullptr, c.mark) << c.kind;
        engine::destroyImmediate(hit);
    }
}

// The explosion flashes, burns, smokes and throws debris; the rounds leave tracers and the
// rocket its exhaust.
TEST_F(ModelRig, ExplosionsRoundsAndRocketsShowWhatTheyAre) {
    engine::GameObject* blast =
        engine::instantiate(engine::Resources::loadTemplate("Weapons/Explosion"));
    ASSERT_NE(blast, nullptr);
    for (const char* part : {"Flash", "Fire", "Smoke", "Debris"}) {
        EXPECT_NE(blast->transform()->find(part), nullptr) << part;
    }
    advance(0.3f);
    int live = 0;
    for (auto* p : blast->getComponentsInChildren<engine::ParticleSystem>())
        live += p->particleCount();
    EXPECT_GT(live, 60);
    for (const char* round : {"Pools/Enemy_bullet_Pool", "Pools/PlayerBullet_Pool",
                              "Pools/PlayerRocket_Pool", "Weapons/Rocket"}) {
        engine::GameObject* r = engine::instantiate(engine::Resources::loadTemplate(round));
        ASSERT_NE(r, nullptr) << round;
        EXPECT_NE(r->getComponent<engine::TrailRenderer>(), nullptr) << round;
    }
}

}  // namespace
