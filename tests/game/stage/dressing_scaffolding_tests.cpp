// The scene dressing (flickering lights, colour swaps, drifting water, look-at) and the test
// and demonstration scaffolding, on the manual clock.
#include <set>

#include "SceneTestSupport.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/stage/DemoSceneAnimations.h"
#include "game/stage/GameManager1.h"
#include "game/stage/Initializer.h"
#include "game/stage/Lightflicker.h"
#include "game/stage/SetShaderColor.h"
#include "game/stage/Spawner.h"
#include "game/stage/SplashSceneLoader.h"
#include "game/stage/TargetLookAt.h"
#include "game/stage/Wateroffset.h"
#include "game/stage/WeaponSwitcher.h"

namespace scenetest {
namespace {

// Counts Awake calls. The method is bound by name, and the class has to be registered before a
// test adds it to an object.
class AwakeCatcher : public engine::Behaviour {
public:
    static void bind(engine::ClassInfo<AwakeCatcher>& c) {
        c.method("Awake", &AwakeCatcher::Awake);
    }
    void Awake() { ++calls; }
    int calls = 0;
};

class DressingTest : public SceneTest {};

TEST_F(DressingTest, FlickeringLightStaysWithinItsRangeAndWanders) {
    auto* go = engine::GameObject::create("Lamp");
    auto* light = go->addComponent<engine::Light>();
    auto* flicker = go->addComponent<Lightflicker>();
    // Both start outside any expected intensity, so the first frame replaces them.
    float lo = 10, hi = -10;
    for (int i = 0; i < 500; ++i) {
        frame(0.01f);
        lo = std::min(lo, light->intensity());
        hi = std::max(hi, light->intensity());
    }
    EXPECT_GE(flicker->randomintensity, 0);
    EXPECT_LE(flicker->randomintensity, 6);
    EXPECT_GE(lo, 0.5f);
    EXPECT_LE(hi, 2.5f);
    // A light that stands still would pass the range checks; this spread over 500 frames is what
    // proves it flickers.
    EXPECT_GT(hi - lo, 0.2f);
}

TEST_F(DressingTest, ShaderColourSwingsToItsChaseColourAndBack) {
    auto* go = engine::GameObject::create("Beacon");
    auto* renderer = go->addComponent<engine::MeshRenderer>();
    const engine::Color base{0.2f, 0.2f, 0.2f, 1}, chase{1, 0, 0, 1};
    renderer->material().setColor(base);
    auto* swap = go->addComponent<SetShaderColor>();
    swap->defaultColor = base;
    swap->colorToChase = chase;
    swap->repeatRate = 3;
    // Stops just short of the first swing, which the next quarter second must catch under way.
    runFor(0.95f);
    EXPECT_EQ(renderer->material().color(), base);
    runFor(0.25f);
    EXPECT_GT(renderer->material().color().r, base.r);  // on its way to the chase colour
    // Brings the clock to 2.6 s. Even a swing that began as late as 1.2 s is back by 1.2 + 0.61 +
    // 0.6 = 2.41 s, so the base colour has to be restored here.
    runFor(1.4f);  // forward 0.6 s, backward at most 0.61 s later, for 0.6 s
    EXPECT_NEAR(renderer->material().color().r, base.r, 1e-4f);
    EXPECT_TRUE(swap->isInvoking("ChangeColorForward"));
}

TEST_F(DressingTest, EmissionPulsesUpToItsBaseColour) {
    auto* go = engine::GameObject::create("Glow");
    auto* renderer = go->addComponent<engine::MeshRenderer>();
    auto* swap = go->addComponent<SetShaderColor>();
    swap->isColorChange = false;
    swap->isEmission = true;
    // Green is half of red, so the ratio checked below holds only if one factor scales the whole
    // colour.
    swap->baseColor = {1, 0.5f, 0, 1};
    std::set<int> levels;
    for (int i = 0; i < 100; ++i) {
        frame(0.01f);
        engine::Color e = renderer->material().getColor("_EmissionColor");
        EXPECT_LE(e.r, 1.0001f);
        EXPECT_NEAR(e.g, e.r * 0.5f, 1e-4f);
        // Sorts the red level into steps of 0.05, so 0.37 falls in step 7. More than five
        // different steps show a gradual pulse and not a plain on and off.
        levels.insert(int(e.r * 20));
    }
    EXPECT_GT(levels.size(), 5u);
    // With the colour change switched off, the swing must not even be scheduled.
    EXPECT_FALSE(swap->isInvoking("ChangeColorForward"));
}

TEST_F(DressingTest, WaterDriftsAndLookAtFollowsItsMark) {
    auto* water = engine::GameObject::create("Water");
    auto* r = water->addComponent<engine::MeshRenderer>();
    water->addComponent<Wateroffset>()->speed = 0.5f;
    auto* mark = engine::GameObject::create("Mark");
    mark->transform()->setPosition({10, 0, 0});
    auto* dish = engine::GameObject::create("Dish");
    dish->addComponent<TargetLookAt>()->lookAtObj = engine::Ref<engine::GameObject>(mark);
    runFor(2);
    // The offset is measured against the whole clock, not the time since the component was added:
    // at a speed of 0.5, a clock at 2 s means an offset of 1.
    EXPECT_NEAR(r->material().mainTextureOffset().x, now() * 0.5f, 1e-3f);
    // Both vectors have unit length, so a dot product of 1 means the dish points straight at the
    // mark.
    EXPECT_NEAR(glm::dot(dish->transform()->forward(), engine::Vec3(1, 0, 0)), 1, 1e-4f);
    mark->transform()->setPosition({0, 0, -10});
    // One frame has to be enough: the dish turns at once, without easing towards the mark.
    frame();
    EXPECT_NEAR(glm::dot(dish->transform()->forward(), engine::Vec3(0, 0, -1)), 1, 1e-4f);
}

// ---- scaffolding
// ---------------------------------------------------------------------------------

TEST_F(DressingTest, OldSettingsReaderMutesOnYes) {
    // A null setting means the key is not stored at all, which must leave the sound on.
    struct Case {
        const char *music, *audio;
        bool musicMute, soundMute;
    };
    // The last row shows that the match is case-sensitive: "YES" does not mute.
    const Case cases[] = {{nullptr, nullptr, false, false},
                          {"yes", "no", true, false},
                          {"no", "yes", false, true},
                          {"YES", "yes", false, true}};
    for (const Case& c : cases) {
        // Starts each case with empty preferences, or a "yes" from the row before would still be
        // stored.
        engine::Prefs::openInMemory();
        if (c.music) engine::Prefs::setString("Music", c.music);
        if (c.audio) engine::Prefs::setString("Audio", c.audio);
        engine::GameObject::create("Settings")->addComponent<GameManager1>();
        // The flags are static and outlive each case, so the reader has to clear them as well as
        // set them: row two leaves music muted and row three expects it on again. No frame is run,
        // so they must be set while the component is being added.
        EXPECT_EQ(GameManager1::isMusicMute, c.musicMute);
        EXPECT_EQ(GameManager1::isSoundMute, c.soundMute);
    }
}

TEST_F(DressingTest, DemoButtonsShowTheirPanels) {
    engine::registerClass<AwakeCatcher>();
    // Makes a panel that starts hidden, so a button's effect shows as a change.
    auto panel = [](const char* name) {
        auto* go = engine::GameObject::create(name);
        go->setActive(false);
        return go;
    };
    auto* demo = engine::GameObject::create("Demo")->addComponent<DemoSceneAnimations>();
    engine::GameObject* complete = panel("Complete");
    auto* catcher = complete->addComponent<AwakeCatcher>();
    demo->LevelComplete = engine::Ref<engine::GameObject>(complete);
    demo->objective = engine::Ref<engine::GameObject>(panel("Objective"));
    demo->gift = engine::Ref<engine::GameObject>(panel("Gift"));
    // A name that matches no button must leave all three panels hidden.
    demo->OnButtonClick("unknown");
    EXPECT_FALSE(complete->activeSelf() || demo->objective->activeSelf() ||
                 demo->gift->activeSelf());
    demo->OnButtonClick("objective");
    EXPECT_TRUE(demo->objective->activeSelf());
    demo->OnButtonClick("gift");
    EXPECT_TRUE(demo->gift->activeSelf());
    demo->OnButtonClick("LevelComplete");
    EXPECT_TRUE(complete->activeSelf());
    // The catcher was added while its panel was hidden; by the time the panel has been shown,
    // Awake must have run exactly once.
    EXPECT_EQ(catcher->calls, 1);
}

TEST_F(DressingTest, SpawnerDropsUntilTheCrowdIsFull) {
    ScratchAssets assets;
    // The tag is what lets the test find and count the dropped copies.
    assets.write("resources/Crowd/Dummy.json", R"({"name": "Dummy", "tag": "Enemy"})");
    assets.use();
    auto* go = engine::GameObject::create("Spawner");
    go->transform()->setPosition({100, 0, 50});
    auto* r = go->addComponent<engine::MeshRenderer>();
    auto* spawner = go->addComponent<Spawner>();
    spawner->ObjectSpawn = engine::Resources::loadTemplate("Crowd/Dummy");
    spawner->ObjectCount = 2;
    spawner->Radiun = 5;
    frame();
    EXPECT_FALSE(r->enabled());
    // Ends just before the first drop is due at 20 s.
    runFor(19.9f, 0.05f);
    EXPECT_TRUE(engine::GameObject::findGameObjectsWithTag("Enemy").empty());
    // Runs to about 65 s, past the 60 s mark where a third drop would fall, so a count of two
    // proves the limit and not merely a short wait.
    runFor(45, 0.05f);
    auto drops = engine::GameObject::findGameObjectsWithTag("Enemy");
    ASSERT_EQ(drops.size(), 2u);  // at 20 s and 40 s, then the crowd is full
    for (engine::GameObject* d : drops) {
        // Makes the position relative to the spawner: a drop at (97, 20, 54) becomes (-3, 20, 4).
        engine::Vec3 p = d->transform()->position() - engine::Vec3(100, 0, 50);
        EXPECT_EQ(p.y, 20);
        // With a radius of 5 the offsets run from -5 to 4; the upper end is left out.
        EXPECT_TRUE(p.x >= -5 && p.x <= 4 && p.z >= -5 && p.z <= 4);
        float s = d->transform()->localScale().x;
        EXPECT_TRUE(s >= 5 && s <= 19 && s == std::floor(s));
    }
}

TEST_F(DressingTest, SplashLoaderOpensItsMenuTwoSecondsIn) {
    ScratchAssets assets;
    // Both scenes are empty because only the name of the active one is checked.
    assets.write("scenes/Splash2.json", R"({"objects": []})");
    assets.write("scenes/MenuPlowmark.json", R"({"objects": []})");
    assets.use();
    engine::SceneManager::loadNow("Splash2");
    auto* go = engine::GameObject::create("Splash");
    auto* slider = go->addComponent<engine::Slider>();
    go->addComponent<SplashSceneLoader>()->loadingSlider = engine::Ref<engine::Slider>(slider);
    frame();
    // The bar is already half full after the first frame, long before the menu opens.
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    runFor(1.9f);
    // The two checks bracket the two-second mark, one just before it and one just after.
    EXPECT_EQ(engine::SceneManager::getActiveScene()->name(), "Splash2");
    runFor(0.2f);
    EXPECT_EQ(engine::SceneManager::getActiveScene()->name(), "MenuPlowmark");
}

TEST_F(DressingTest, TestLevelLoaderPlacesThePlayerAtASpawnPoint) {
    ScratchAssets assets;
    // A single spawn point leaves only one place the player can appear, however the point is
    // chosen.
    assets.write("scenes/testlevel.json", R"({"objects": [
        {"name": "SpawnA", "tag": "SpawnPoint", "position": [4, 0, 9], "rotation": [0, 90, 0]}]})");
    assets.write("resources/Prefabs/Players/Player_CT_Merrow.json", R"({"name": "Merrow"})");
    assets.use();
    Lines lines;
    auto* first = engine::GameObject::create("Init")->addComponent<Initializer>();
    // Held through a Ref because it turns false once its object is destroyed; a raw pointer would
    // dangle and could not be tested.
    engine::Ref<engine::GameObject> second(engine::GameObject::create("Init2"));
    second->addComponent<Initializer>();
    EXPECT_FALSE(second);  // a second loader removes itself
    EXPECT_EQ(first->getProgress(), 0);
    first->Initialize();
    runFor(0.2f);
    EXPECT_FLOAT_EQ(first->getProgress(), 1);
    // The copy takes the name inside the template, "Merrow", not that of its file, and "(Clone)"
    // marks it as an instance.
    engine::GameObject* player = engine::GameObject::find("Merrow(Clone)");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->transform()->position(), engine::Vec3(4, 0, 9));
    EXPECT_EQ(lines.count("Player has been initialized."), 1);
    EXPECT_EQ(lines.count("<color=green>* Level loaded."), 1);
}

// Stands in for a weapon controller and records the slot of each LaunchWeapon call, in order. The
// method is bound by name, so the switcher needs no knowledge of this class.
class LaunchCatcher : public engine::Behaviour {
public:
    static void bind(engine::ClassInfo<LaunchCatcher>& c) {
        c.method("LaunchWeapon", &LaunchCatcher::LaunchWeapon);
    }
    void LaunchWeapon(int slot) { slots.push_back(slot); }
    std::vector<int> slots;
};

// Builds a switcher with every panel, label and controller it refers to. Player and tank get
// separate catchers, so a test can tell which of them was told to fire.
class SwitcherTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::registerClass<LaunchCatcher>();
        auto* go = engine::GameObject::create("Switcher");
        // Kept inactive while its fields are filled in, so the switcher does not start up with
        // empty references.
        go->setActive(false);
        sw = go->addComponent<WeaponSwitcher>();
        auto object = [](const char* name) {
            return engine::Ref<engine::GameObject>(engine::GameObject::create(name));
        };
        sw->machine_gun = object("Machine");
        sw->rockets = object("Rockets");
        sw->air_strike_pack = object("AirStrike");
        sw->health_ = object("Health");
        sw->left = object("Left");
        sw->right = object("Right");
        sw->storePanel = object("Store");
        // The store starts closed so that a test can see it open.
        sw->storePanel->setActive(false);
        sw->joystic = object("Joystick");
        sw->joystic2 = object("Joystick2");
        auto text = [](const char* name) {
            return engine::Ref<engine::Text>(
                engine::GameObject::create(name)->addComponent<engine::Text>());
        };
        sw->label = text("Label");
        sw->ammosLeft = text("Count");
        sw->air_strike_limit = 2;
        sw->health_refil_limit = 1;
        player = engine::GameObject::create("Player")->addComponent<LaunchCatcher>();
        tank = engine::GameObject::create("Tank")->addComponent<LaunchCatcher>();
        sw->playerController = engine::Ref<engine::GameObject>(player->gameObject());
        sw->tankController = engine::Ref<engine::GameObject>(tank->gameObject());
        go->setActive(true);
        frame();
    }
    // Returns the first active panel in the listed order, so if two were showing only the earlier
    // would be named; "none" means all are hidden.
    std::string shownPanel() const {
        for (auto* p : {&sw->machine_gun, &sw->rockets, &sw->air_strike_pack, &sw->health_}) {
            if ((*p)->activeSelf()) return (*p)->name();
        }
        return "none";
    }
    WeaponSwitcher* sw = nullptr;
    LaunchCatcher *player = nullptr, *tank = nullptr;
};

TEST_F(SwitcherTest, ArrowsWalkThePanelCycle) {
    EXPECT_EQ(shownPanel(), "Rockets");
    EXPECT_EQ(sw->label->text(), "Machine");
    struct Step {
        bool right;
        const char *panel, *label;
    };
    // Puts the switcher on the air strike panel by hand. A right click on the rockets panel would
    // try to fire, as the next test shows, and not move along.
    sw->rockets->setActive(false);
    sw->air_strike_pack->setActive(true);
    // Each step starts from the panel the one before it left showing, so the rows cannot be
    // reordered or run alone.
    const Step steps[] = {{true, "Health", "Health"},
                          {false, "AirStrike", "Air strike"},
                          {false, "Machine", "Machine"},
                          {true, "Machine", "Machine"},
                          {false, "Rockets", "Rockets"}};
    for (const Step& s : steps) {
        if (s.right)
            sw->rightClick();
        else
            sw->leftClick();
        EXPECT_EQ(shownPanel(), s.panel);
        EXPECT_EQ(sw->label->text(), s.label);
    }
    // The walk ends on the rockets panel, where the left arrow is hidden.
    EXPECT_FALSE(sw->left->activeSelf());
}

// Rockets start at none: a tap waits for the launcher to be ready, the next one opens the store.
TEST_F(SwitcherTest, RocketWithoutRocketsOpensTheStoreAndStopsTime) {
    sw->rightClick();
    EXPECT_FALSE(sw->storePanel->activeSelf());
    // The launcher needs about a second to become ready, and this wait must come before the second
    // click, since opening the store stops time.
    runFor(1.1f);
    EXPECT_TRUE(sw->can_rocketFire);
    sw->rightClick();
    EXPECT_TRUE(sw->storePanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(sw->joystic->activeSelf());
    // Neither click may launch anything, as there are no rockets.
    EXPECT_TRUE(player->slots.empty());
}

TEST_F(SwitcherTest, HeldFireLaunchesEveryFifthOfASecondAndTanksFireBothGuns) {
    sw->OnPressedState();
    runFor(1.0f);
    sw->OnReleaseState();
    // A fifth launch would come at about 1.05 s, after the release, so this extra half second
    // shows that letting go stops the fire.
    runFor(0.5f);
    EXPECT_EQ(player->slots.size(), 4u);  // at 0.21, 0.42, 0.63 and 0.84 s
    sw->setPlayer_asTank();
    sw->Fire();
    // A single Fire launches from slot 1 and then slot 2, and the calls now go to the tank.
    EXPECT_EQ(tank->slots, (std::vector<int>{1, 2}));
    // One stored strike against a limit of two: the first call takes the count from 1 to 0 and the
    // limit to 1, the second takes the limit to 0 while the count stays at 0. The default of -1
    // below tells a stored 0 from a missing key.
    engine::Prefs::setInt("air_strike_count", 1);
    sw->airstrike_fire();
    sw->airstrike_fire();
    EXPECT_EQ(sw->air_strike_limit, 0);
    EXPECT_EQ(engine::Prefs::getInt("air_strike_count", -1), 0);  // never below 0
}

}  // namespace
}  // namespace scenetest
