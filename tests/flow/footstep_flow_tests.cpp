// Footsteps on the shipped stage: the soldier's own while the HUD's joystick walks him (and none
// while he stands), and the enemy soldiers' as they come down their lanes.
#include "engine/audio/AudioSource.h"
#include "tests/flow/StageFlowKit.h"

namespace {

// Steps the stage frame by frame and polls audio sources, for the soldier walked by the HUD's
// joystick and for the tagged enemies. The first test counts the frames in which his clip plays;
// the second counts how often each enemy's sound starts and judges that by the distance he
// covered.
constexpr const char* kJoystick = "GameplayHUD/Controls/Controller1/Joystick";

std::vector<engine::Ref<engine::GameObject>> waveSoldiers() {
    std::vector<engine::Ref<engine::GameObject>> out;
    for (engine::GameObject* e : engine::GameObject::findGameObjectsWithTag("Enemy")) {
        if (e->getComponent<EnemySoldier>()) out.emplace_back(e);
    }
    return out;
}

TEST_F(StageFlow, HisFootstepsSoundWhileTheJoystickWalksHimAndNotWhileHeStands) {
    playStage();
    auto* steps = soldier()->getComponent<engine::AudioSource>();
    ASSERT_NE(steps, nullptr);
    run(1);
    EXPECT_FALSE(steps->isPlaying()) << "steps while he stands";
    const auto stick = engine::UiDriver::screenPointOf(kJoystick);
    ASSERT_TRUE(stick.has_value());
    const engine::Vec3 from = soldier()->transform()->position();
    ASSERT_TRUE(engine::UiDriver::press(kJoystick));
    engine::UiDriver::moveTo(*stick + engine::Vec2(0, -90));
    int heard = 0;
    for (int i = 0; i < 90; ++i) {
        frame();
        // Topped up each frame so that enemy fire cannot end the walk early.
        stage()->PlayerHealth = 100;
        // Adds 1 for a frame in which the clip sounds; over 60 of 90 leaves room for short gaps.
        heard += steps->isPlaying() && steps->clip() && steps->clip()->name() == "Footsteps";
    }
    engine::UiDriver::release();
    EXPECT_GT(glm::distance(soldier()->transform()->position(), from), 1.f) << "he did not walk";
    EXPECT_GT(heard, 60) << "he walked in silence";
    run(1);
    EXPECT_FALSE(steps->isPlaying()) << "his steps went on after he stopped";
}

TEST_F(StageFlow, ComingSoldiersFootstepsSoundAsTheyWalk) {
    playStage();
    const auto soldiers = waveSoldiers();
    ASSERT_FALSE(soldiers.empty());
    // These lists share the index of soldiers, so one who is gone is skipped, not erased.
    std::vector<engine::Vec3> from;
    std::vector<int> steps(soldiers.size(), 0);
    std::vector<bool> was(soldiers.size(), false);
    for (const auto& s : soldiers) from.push_back(s->transform()->position());
    for (int f = 0; f < 180; ++f) {
        frame();
        for (size_t i = 0; i < soldiers.size(); ++i) {
            if (!soldiers[i]) continue;
            auto* feet = soldiers[i]->transform()->find("Feet");
            const bool playing =
                feet && feet->gameObject()->getComponent<engine::AudioSource>()->isPlaying();
            // Counts only the change from silent to playing: a sound lasting ten frames adds 1,
            // two sounds with a silent frame between add 2.
            if (playing && !was[i]) ++steps[i];
            was[i] = playing;
        }
    }
    int walkers = 0;
    for (size_t i = 0; i < soldiers.size(); ++i) {
        if (!soldiers[i]) continue;
        // Straight line from start to end, not the path taken.
        const float walked = glm::distance(soldiers[i]->transform()->position(), from[i]);
        if (walked < 1.5f) {
            EXPECT_EQ(steps[i], 0) << soldiers[i]->name() << " stepped standing still";
            continue;
        }
        ++walkers;
        // Two foot falls a stride, a stride a second or quicker.
        EXPECT_GE(steps[i], 4) << soldiers[i]->name() << " walked " << walked << " m in silence";
    }
    // Without a walker the loop above could pass having checked no footsteps.
    EXPECT_GT(walkers, 0) << "nobody came down a lane";
}

}  // namespace
