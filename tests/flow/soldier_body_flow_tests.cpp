// The shipped stage's soldiers as the player meets them: they do not all look alike, and one shot
// down through the HUD falls loose to the ground, where his body lands with a thud and his gun
// drops beside him.
#include <set>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "tests/flow/StageFlowKit.h"

namespace {

std::vector<engine::Ref<engine::GameObject>> waveSoldiers() {
    std::vector<engine::Ref<engine::GameObject>> out;
    for (engine::GameObject* e : engine::GameObject::findGameObjectsWithTag("Enemy")) {
        if (e->getComponent<EnemySoldier>()) out.emplace_back(e);
    }
    return out;
}

// The one shown child of `parent` among `names`, or "" when none or more than one is shown.
std::string shownOf(engine::GameObject* soldier, const std::string& parent,
                    const std::vector<std::string>& names) {
    std::string shown;
    for (const std::string& n : names) {
        engine::Transform* t = soldier->transform()->find(parent + "/" + n);
        if (!t || !t->gameObject()->activeSelf()) continue;
        if (!shown.empty()) return "";
        shown = n;
    }
    return shown;
}

TEST_F(StageFlow, SoldiersWearDifferentFacesAndKits) {
    playStage();
    const auto soldiers = waveSoldiers();
    ASSERT_GE(soldiers.size(), 3u);
    std::set<std::string> faces, kits;
    for (const auto& s : soldiers) {
        const std::string face =
            shownOf(s.get(), "Model/Hips/Torso/HeadModel", {"Face0", "Face1", "Face2"});
        const std::string kit =
            shownOf(s.get(), "Model/Hips/Torso", {"Vest", "VestPouches", "Webbing"});
        EXPECT_FALSE(face.empty()) << s->name() << " shows no face or two";
        EXPECT_FALSE(kit.empty()) << s->name() << " wears no kit or two";
        faces.insert(face);
        kits.insert(kit);
    }
    EXPECT_GE(faces.size(), 2u) << "every soldier has the same face";
    EXPECT_GE(kits.size(), 2u) << "every soldier wears the same kit";
}

TEST_F(StageFlow, ASoldierShotDownFallsLooseAndLandsWithAThud) {
    playStage();
    run(1);
    auto seen = targets();
    ASSERT_FALSE(seen.empty());
    engine::Ref<engine::GameObject> enemy(seen.front());
    engine::Transform* body = enemy->transform()->find("Model");
    auto* loose = body->gameObject()->getComponent<engine::Rigidbody>();
    auto* thud = body->gameObject()->getComponent<engine::AudioSource>();
    ASSERT_TRUE(loose && thud);
    EXPECT_TRUE(loose->isKinematic()) << "his body is loose while he stands";
    ASSERT_TRUE(shootDown(enemy.get(), 8));
    // His animation tips him back; from the moment his limbs go limp, the fall is his own.
    auto* animator = enemy->getComponent<engine::Animator>();
    for (int i = 0; i < 60 && !animator->isInState("Dead"); ++i) frame();
    ASSERT_TRUE(animator->isInState("Dead"));
    frame();
    EXPECT_TRUE(loose->enabled());
    EXPECT_FALSE(loose->isKinematic());
    const float tipped = body->up().y;
    EXPECT_GT(tipped, 0.6f) << "he was down before he fell loose";
    bool thudded = false;
    for (int i = 0; i < 90; ++i) {
        frame();
        thudded = thudded || thud->isPlaying();
    }
    ASSERT_TRUE(enemy) << "gone before he had fallen";
    const float ground = enemy->transform()->position().y;
    EXPECT_LT(body->up().y, 0.3f) << "the loose body did not fall over";
    EXPECT_LT(body->position().y - ground, 0.4f) << "the body hangs in the air";
    EXPECT_TRUE(thudded) << "the body landed without a sound";
    engine::Transform* gun = enemy->transform()->find("Rifle");
    EXPECT_LT(gun->position().y - ground, 0.3f) << "the gun hangs in the air";
    EXPECT_LT(glm::distance(gun->position(), body->position()), 2.5f) << "the gun flew off";
}

}  // namespace
