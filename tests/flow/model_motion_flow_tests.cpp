// The soldiers of the shipped first stage as the player sees them: the ones coming down their
// lanes swing their legs as they come, and one shot down through the HUD goes over and lies on
// the ground, his gun beside him.
#include "engine/graphics/ParticleSystem.h"
#include "tests/flow/StageFlowKit.h"

namespace {

float legPitch(engine::GameObject* enemy) {
    engine::Transform* leg = enemy->transform()->find("Model/Hips/LegL");
    return leg ? glm::degrees(glm::eulerAngles(leg->localRotation()).x) : 0;
}

TEST_F(StageFlow, ComingSoldiersWalkAndOneShotDownLiesOnTheGround) {
    playStage();
    run(1);
    // Every soldier who moves a metre swings his legs while he does.
    std::vector<engine::Ref<engine::GameObject>> enemies;
    for (engine::GameObject* e : engine::GameObject::findGameObjectsWithTag("Enemy")) {
        if (e->getComponent<EnemySoldier>()) enemies.emplace_back(e);
    }
    ASSERT_FALSE(enemies.empty());
    std::vector<engine::Vec3> from;
    std::vector<float> lo(enemies.size(), 180), hi(enemies.size(), -180);
    for (auto& e : enemies) from.push_back(e->transform()->position());
    for (int f = 0; f < 120; ++f) {
        frame();
        for (size_t i = 0; i < enemies.size(); ++i) {
            if (!enemies[i]) continue;
            lo[i] = std::min(lo[i], legPitch(enemies[i].get()));
            hi[i] = std::max(hi[i], legPitch(enemies[i].get()));
        }
    }
    int walkers = 0;
    for (size_t i = 0; i < enemies.size(); ++i) {
        if (!enemies[i] || glm::distance(enemies[i]->transform()->position(), from[i]) < 1)
            continue;
        ++walkers;
        EXPECT_GT(hi[i] - lo[i], 25) << enemies[i]->name() << " slid along without a step";
    }
    EXPECT_GT(walkers, 0) << "nobody came down a lane";

    auto seen = targets();
    ASSERT_FALSE(seen.empty());
    engine::Ref<engine::GameObject> enemy(seen.front());
    ASSERT_TRUE(shootDown(enemy.get(), 8));
    run(1.3f);
    ASSERT_TRUE(enemy) << "gone before he had fallen";
    const float ground = enemy->transform()->position().y;
    EXPECT_LT(enemy->transform()->find("Head")->position().y - ground, 0.5f);
    EXPECT_LT(enemy->transform()->find("Model")->up().y, 0.3f);
    EXPECT_LT(enemy->transform()->find("Rifle")->position().y - ground, 0.3f)
        << "the gun hangs in the air";
}

}  // namespace

namespace {

// The gun in the soldier's hands as he sees it: it kicks back at a shot fired through the HUD
// and settles, and it tips down for a reload tapped on the HUD.
TEST_F(StageFlow, TheGunInHandKicksAtAShotAndTipsForAReload) {
    playStage();
    auto* selector = soldier()->getComponent<weaponselector>();
    run(1);
    engine::GameObject* gun = selector->Weapons[size_t(selector->currentWeapon)].get();
    ASSERT_TRUE(gun && gun->activeInHierarchy());
    engine::Transform* model = gun->transform()->find("Model");
    ASSERT_NE(model, nullptr);
    const engine::Vec3 rest = model->localPosition();
    const engine::Quat restTurn = model->localRotation();
    EXPECT_TRUE(engine::UiDriver::press(kFire));
    float kick = 0;
    for (int i = 0; i < 10; ++i) {
        frame();
        kick = std::max(kick, rest.z - model->localPosition().z);
    }
    engine::UiDriver::release();
    EXPECT_GT(kick, 0.02f) << "the shot did not move the gun";
    run(1);
    EXPECT_LT(glm::distance(model->localPosition(), rest), 0.005f) << "the gun did not settle";

    engine::UiDriver::click("GameplayHUD/Controls/Controller1/Reload");
    float tip = 0;
    for (int i = 0; i < 60; ++i) {
        frame();
        float d = std::abs(glm::dot(restTurn, model->localRotation()));
        tip = std::max(tip, 2 * std::acos(std::min(1.f, d)) * 57.3f);
    }
    EXPECT_GT(tip, 15) << "the reload did not tip the gun";
}

}  // namespace

#include "engine/anim/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/enemies/AnimalController.h"

namespace {

// On the first hunt the stags and boars that move stride as they go.
TEST_F(StageFlow, HuntedAnimalsStrideAsTheyMove) {
    engine::Prefs::setString("unlockedMissions", "1_3");
    gc()->SelectedLevel = 3;
    playStage();
    run(1);
    std::vector<engine::Ref<engine::GameObject>> animals;
    for (engine::GameObject* e : engine::GameObject::findGameObjectsWithTag("Enemy")) {
        if (e->getComponent<AnimalController>()) animals.emplace_back(e);
    }
    ASSERT_FALSE(animals.empty());
    std::vector<engine::Vec3> from;
    std::vector<float> lo(animals.size(), 180), hi(animals.size(), -180);
    for (auto& a : animals) from.push_back(a->transform()->position());
    for (int f = 0; f < 240; ++f) {
        frame();
        for (size_t i = 0; i < animals.size(); ++i) {
            engine::Transform* leg = animals[i] ? animals[i]->transform()->find("Leg1") : nullptr;
            if (!leg) continue;
            float pitch = glm::degrees(glm::eulerAngles(leg->localRotation()).x);
            lo[i] = std::min(lo[i], pitch);
            hi[i] = std::max(hi[i], pitch);
        }
    }
    int movers = 0;
    for (size_t i = 0; i < animals.size(); ++i) {
        if (!animals[i] || glm::distance(animals[i]->transform()->position(), from[i]) < 1)
            continue;
        ++movers;
        EXPECT_GT(hi[i] - lo[i], 20) << animals[i]->name() << " glided without a step";
    }
    EXPECT_GT(movers, 0) << "no animal moved";
}

}  // namespace

namespace {

float lowest(engine::Transform* part) {
    auto* r = part ? part->gameObject()->getComponent<engine::MeshRenderer>() : nullptr;
    return r ? r->bounds().min().y : 1e9f;
}

// The first drawn part of `animal` not joined to its trunk through parts that touch (within
// 2 cm), or null: an ear, tail or tine left hanging in the air.
engine::GameObject* looseFromTheTrunk(engine::GameObject* animal) {
    const auto renderers = animal->getComponentsInChildren<engine::MeshRenderer>();
    std::vector<engine::Bounds> box;
    std::vector<bool> joined;
    for (auto* r : renderers) {
        engine::Bounds b = r->bounds();
        b.extents += engine::Vec3(0.01f);
        box.push_back(b);
        joined.push_back(r->gameObject()->name() == "Body");
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t i = 0; i < box.size(); ++i) {
            for (size_t j = 0; j < box.size() && !joined[i]; ++j) {
                if (joined[j] && box[i].intersects(box[j])) joined[i] = grew = true;
            }
        }
    }
    for (size_t i = 0; i < box.size(); ++i) {
        if (!joined[i]) return renderers[i]->gameObject();
    }
    return nullptr;
}

// The hunt's and the flock's animals, each held in every state of its animator (its own
// behaviour and agent stopped): no part ever goes under the ground or comes loose from the
// body, the legs hang from the trunk and stand on the ground, grazing reaches the grass, and
// the dead lie on their side.
TEST_F(StageFlow, EveryAnimalStateKeepsItsLegsOnTheGroundAndTheDeadLieDown) {
    // Each state and the parameter that takes the animator there, as the animal's behaviour
    // sets them: a bool held on, or a trigger; the idle none.
    const std::pair<const char*, const char*> states[] = {
        {"Idle", ""},   {"Walk", "Walk"}, {"Run", "Run"}, {"Attack", "Attack"},
        {"Eat", "Eat"}, {"Hit", "Hit"},   {"Dead", "Die"}};
    int checked = 0;
    for (int level : {3, 2}) {  // 1-3 hunts stags and a boar, 2-2 keeps sheep from wolves
        engine::Prefs::setString("unlockedMissions", level == 3 ? "1_3" : "2_2");
        gc()->SelectedMission = level == 3 ? 1 : 2;
        gc()->SelectedLevel = level;
        playStage();
        for (AnimalController* a : engine::findObjectsOfType<AnimalController>()) {
            engine::GameObject* go = a->gameObject();
            a->setEnabled(false);
            go->getComponent<engine::NavMeshAgent>()->setEnabled(false);
            auto* animator = go->getComponent<engine::Animator>();
            engine::Transform* t = go->transform();
            const float ground = t->position().y;
            for (const auto& [state, parameter] : states) {
                const std::string what = go->name() + " " + state;
                for (const char* b : {"Walk", "Run", "Attack", "Eat"})
                    animator->setBool(b, std::string(b) == parameter);
                if (std::string(parameter) == "Hit" || std::string(parameter) == "Die")
                    animator->setTrigger(parameter);
                for (int f = 0; f < 30 && !animator->isInState(state); ++f) frame();
                ASSERT_TRUE(animator->isInState(state)) << what << " never came";
                float lowestFoot = 1e9f, lowestHead = 1e9f;
                for (int f = 0; f < 70 && animator->isInState(state); ++f) {
                    frame();
                    const engine::Bounds trunk = t->find("Body")
                                                     ->gameObject()
                                                     ->getComponent<engine::MeshRenderer>()
                                                     ->bounds();
                    for (auto* r : go->getComponentsInChildren<engine::MeshRenderer>())
                        ASSERT_GE(r->bounds().min().y, ground - 0.03f)
                            << what << ": " << r->gameObject()->name();
                    if (engine::GameObject* loose = looseFromTheTrunk(go))
                        FAIL() << what << ": " << loose->name() << " off the body";
                    for (int leg = 1; leg <= 4; ++leg) {
                        engine::Transform* hip = t->find("Leg" + std::to_string(leg));
                        const engine::Vec3 d = glm::abs(hip->position() - trunk.center);
                        ASSERT_TRUE(glm::all(glm::lessThanEqual(d, trunk.extents + 0.02f)))
                            << what << ": leg " << leg << " off the trunk";
                        lowestFoot = std::min(lowestFoot, lowest(hip->find("Shank")));
                    }
                    lowestHead = std::min(lowestHead, lowest(t->find("Head")));
                }
                if (std::string(state) == "Dead") {
                    EXPECT_LT(std::abs(t->find("Body")->up().y), 0.2f) << what << " still upright";
                    EXPECT_LT(lowest(t->find("Body")) - ground, 0.05f) << what << " in the air";
                } else {
                    EXPECT_LT(lowestFoot - ground, 0.03f) << what << ": no foot on the ground";
                }
                if (std::string(state) == "Eat") {
                    EXPECT_LT(lowestHead - ground, 0.15f)
                        << what << ": the head short of the grass";
                }
            }
            ++checked;
        }
    }
    EXPECT_GE(checked, 11);
}

}  // namespace

namespace {

// An air strike tapped on the HUD is seen where it lands: bombs burst on the enemies in sight.
TEST_F(StageFlow, AnAirStrikeBurstsOnTheEnemiesInSight) {
    engine::Prefs::setInt("AirStrikeCount", 1);
    playStage();
    run(1);
    auto seen = targets();
    ASSERT_FALSE(seen.empty());
    const engine::Vec3 at = seen.front()->transform()->position();
    ASSERT_TRUE(engine::UiDriver::click("GameplayHUD/Status/AirStrike"));
    engine::UiDriver::runUntilIdle(kDt);
    run(0.3f);
    bool near = false;
    int bursts = 0;
    for (engine::GameObject* o : engine::GameObject::findGameObjectsWithTag("Particle")) {
        if (o->name().rfind("AirStrikeBlast", 0) != 0) continue;
        ++bursts;
        near = near || glm::distance(o->transform()->position(), at) < 3;
        int live = 0;
        for (auto* p : o->getComponentsInChildren<engine::ParticleSystem>())
            live += p->particleCount();
        EXPECT_GT(live, 30) << "a burst with nothing to see";
    }
    EXPECT_GE(bursts, int(seen.size()));
    EXPECT_TRUE(near) << "no burst where the soldier in sight stood";
    run(3);
    for (engine::GameObject* o : engine::GameObject::findGameObjectsWithTag("Particle")) {
        EXPECT_NE(o->name().rfind("AirStrikeBlast", 0), 0u) << "the bursts stay on";
    }
}

}  // namespace
