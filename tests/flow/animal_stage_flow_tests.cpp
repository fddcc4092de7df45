// The animal stages of the shipped game: a hunt, whose prize stags fall to the slug gun taken up
// through the HUD and count toward the stage, the day's hunter task and the hunter trophy; and a
// flock stage, lost with no continue and its own failure text when a wolf takes a sheep (the
// danger alert up while it holds it) or when the player shoots one, and kept when the player
// shoots the wolves down first.
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemies/AnimalController.h"
#include "game/services/DailyTaskManager.h"
#include "game/stage/KillTally.h"
#include "game/weapons/slugger.h"
#include "tests/flow/ArsenalFlowKit.h"

namespace {

constexpr const char* kJoystick = "GameplayHUD/Controls/Controller1/Joystick";
constexpr int kSlugGun = 10;
constexpr float kSlugSpeed = 25;      // m/s
constexpr float kShootingRange = 15;  // m

class AnimalStageFlow : public ArsenalFlow {
protected:
    void select(int mission, int level) {
        engine::Prefs::setString("unlockedMissions",
                                 std::to_string(mission) + "_" + std::to_string(level));
        gc()->SelectedMission = mission;
        gc()->SelectedLevel = level;
    }
    // The living animals of a species ("3" prize stags, "4" wolves, "5" sheep).
    static std::vector<AnimalController*> animals(const std::string& species) {
        std::vector<AnimalController*> out;
        for (AnimalController* a : engine::findObjectsOfType<AnimalController>()) {
            const std::string& id = a->refModelMeta.modelMetaId;
            if (id.substr(0, id.find('_')) == species &&
                a->animalState != CommonAnimalModel::State::dead)
                out.push_back(a);
        }
        return out;
    }
    // The look that sends a slug at `p`: the round leaves from the gun's muzzle, not the eye.
    static void aimSlugAt(engine::Vec3 p) {
        engine::GameObject* gun = selector()->Weapons[size_t(kSlugGun)].get();
        engine::GameObject* muzzle = gun->getComponent<slugger>()->projectilePos.get();
        aimAlong(p - muzzle->transform()->position());
    }
    static void aimAtPoint(engine::Vec3 p) { aimAlong(p - eye()->position()); }
    static void aimAlong(engine::Vec3 d) {
        soldier()->transform()->setLocalEulerAngles(
            {0, std::atan2(d.x, d.z) * 180 / 3.14159265f, 0});
        eye()->gameObject()->getComponent<camerarotate>()->rotationY =
            std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 180 / 3.14159265f;
    }
    static engine::Vec3 trunkOf(AnimalController* a) {
        return a->transform()->find("Body")->position();
    }
    // Holds the fire button on the animal's trunk, leading it by the slug's flight, and walks
    // after it with the HUD's joystick (a second finger) while it is far off: the gun sways on
    // the walk, so the player stands to shoot when near. False when it outlives `seconds`.
    bool huntDown(AnimalController* a, float seconds) {
        engine::Ref<engine::GameObject> target(a->gameObject());
        const auto stick = engine::UiDriver::screenPointOf(kJoystick);
        EXPECT_TRUE(stick.has_value());
        if (!stick) return false;
        aimAtPoint(trunkOf(a));
        frame();
        EXPECT_TRUE(engine::UiDriver::press(kFire));
        bool dead = false, walking = false;
        engine::Vec3 last = trunkOf(a);
        for (int i = 0; i < int(seconds / kDt) && target && !dead && !stage()->isGameOver; ++i) {
            if (selector()->currentWeapon != kSlugGun) {
                // A pickup on the way handed over its gun: the slug gun again, by the button.
                engine::UiDriver::release();
                takeUp(kSlugGun);
                // A slug still in flight may have ended it meanwhile.
                dead = a->animalState == CommonAnimalModel::State::dead;
                if (dead || stage()->isGameOver) break;
                EXPECT_TRUE(engine::UiDriver::press(kFire));
            }
            const engine::Vec3 now = trunkOf(a);
            const float range = glm::distance(now, eye()->position());
            if (range > kShootingRange && !walking) {
                EXPECT_TRUE(engine::UiDriver::press(kJoystick, 1));
                engine::UiDriver::moveTo(*stick + engine::Vec2(0, 90), 1);
            } else if (range <= kShootingRange && walking) {
                engine::UiDriver::release(1);
            }
            walking = range > kShootingRange;
            aimSlugAt(now + (now - last) / kDt * (range / kSlugSpeed));
            last = now;
            frame();
            stage()->PlayerHealth = 100;  // the location's soldiers are not what this is about
            dead = a->animalState == CommonAnimalModel::State::dead;
        }
        engine::UiDriver::release();
        if (walking) engine::UiDriver::release(1);
        frame();
        return dead;
    }
    static SingleLocationTask& here() {
        return *stage()->missionLocationProgress->getCurrentLocation();
    }
    static std::string failedText() {
        auto* t = engine::GameObject::find("GameplayHUD/LevelFailed/FailedText");
        return t ? t->getComponent<engine::Text>()->text() : "";
    }
    // The stage is lost in `mode`: no continue window, the failure screen with `text`.
    void expectLost(int mode, const std::string& text) {
        run(0.5f);
        ASSERT_TRUE(stage()->isGameOver);
        EXPECT_EQ(stage()->gameOverMode, mode);
        run(4);
        EXPECT_FALSE(shown("GameplayHUD/Retry"));
        ASSERT_TRUE(shown("GameplayHUD/LevelFailed"));
        EXPECT_EQ(failedText(), text);
    }
};

// Mission 1 stage 3 is a hunt; the menu's managers come along from the menu, on task day 2.
TEST_F(AnimalStageFlow, AHuntsPrizeStagFallsToTheSlugGunAndCountsForTheStageTheTaskAndTheTrophy) {
    engine::Prefs::setInt("DailyTaskDay", 2);
    ASSERT_TRUE(engine::SceneManager::loadNow("MainMenuNew"));
    run(1);
    ASSERT_NE(gc()->taskManager.get(), nullptr);
    select(1, 3);
    playStage();
    run(1);
    const auto stags = animals("3");
    ASSERT_GE(stags.size(), 3u);
    EXPECT_EQ(stage()->missionLocationTasks->getCurrentLocation()->huntedAnimals, 3);
    takeUp(kSlugGun);
    const int killsBefore = KillTally::kills(here());
    ASSERT_TRUE(huntDown(stags[0], 30)) << "the stag outlived the slugs";
    frame();
    EXPECT_EQ(here().huntedAnimals, 1);
    EXPECT_EQ(KillTally::kills(here()), killsBefore + 1);                 // the HUD's bar counts it
    EXPECT_EQ(engine::Prefs::getInt("Day2Task2progress", 0), 1);          // "Hunter" of day 2
    EXPECT_EQ(engine::Prefs::getInt("AchievementModel2progress", 0), 1);  // "Hunter" trophy
    EXPECT_FALSE(stage()->isGameOver);
}

// Mission 2 stage 2 keeps a flock.
TEST_F(AnimalStageFlow, AWolfTakingASheepEndsTheFlockStageWithItsOwnFailureText) {
    select(2, 2);
    playStage();
    const size_t sheep = animals("5").size();
    ASSERT_GT(sheep, 0u);
    ASSERT_FALSE(animals("4").empty());
    bool alerted = false;
    for (int i = 0; i < 90 * 60 && !stage()->isGameOver; ++i) {
        frame();
        if (!alerted && shown("GameplayHUD/Status/DangerAlert")) {
            alerted = true;
            // The alert stands clear below the progress bar it would otherwise cut into.
            auto corners = [](const char* path) {
                return engine::GameObject::find(path)
                    ->getComponent<engine::RectTransform>()
                    ->worldCorners();
            };
            EXPECT_LT(corners("GameplayHUD/Status/DangerAlert")[1].y,
                      corners("GameplayHUD/Status/Progress")[0].y);
        }
        stage()->PlayerHealth = 100;  // the soldiers' rounds are not what this is about
    }
    EXPECT_TRUE(alerted) << "no danger alert while a wolf held its prey";
    ASSERT_TRUE(stage()->isGameOver) << "no wolf ever took a sheep";
    EXPECT_EQ(animals("5").size(), sheep - 1);
    expectLost(4, "You could not save other animals from Beasts!!");
}

TEST_F(AnimalStageFlow, ASheepShotByThePlayerEndsTheFlockStageWithItsOwnFailureText) {
    select(2, 2);
    playStage();
    run(1);
    takeUp(kSlugGun);
    ASSERT_TRUE(huntDown(animals("5").front(), 30));
    expectLost(3, "You have to save animals, not to kill by your own!!");
}

// The wolves are what the player is there to stop: shot down one after the other before they
// take a sheep, they are no loss, and the whole flock is left standing.
TEST_F(AnimalStageFlow, WolvesShotByThePlayerFallAndTheFlockStageGoesOn) {
    select(2, 2);
    playStage();
    run(1);
    takeUp(kSlugGun);
    const size_t sheep = animals("5").size();
    ASSERT_FALSE(animals("4").empty());
    // After the nearest wolf, a second at a time, for at most a minute.
    for (int s = 0; s < 60 && !animals("4").empty() && !stage()->isGameOver; ++s) {
        std::vector<AnimalController*> wolves = animals("4");
        const engine::Vec3 me = soldier()->transform()->position();
        auto nearest = std::min_element(wolves.begin(), wolves.end(), [&](auto* x, auto* y) {
            return glm::distance(x->transform()->position(), me) <
                   glm::distance(y->transform()->position(), me);
        });
        huntDown(*nearest, 1);
    }
    run(0.5f);
    EXPECT_TRUE(animals("4").empty());
    EXPECT_EQ(animals("5").size(), sheep);
    EXPECT_FALSE(stage()->isGameOver);
}

}  // namespace
