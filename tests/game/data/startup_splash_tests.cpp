// The splash screen: language, mission file and menu, step by step and as the scene's timeline
// runs them frame by frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/data/DataClasses.h"
#include "game/data/MissionFileError.h"
#include "game/data/SplashLoadingManager.h"
#include "game/setup/GameSetup.h"
#include "missions_test_support.h"

using missiontest::LogLines;

namespace {

class Splash : public missiontest::World {
protected:
    // The base set-up resets the engine first, so setupGame works on the fresh world.
    void SetUp() override {
        World::SetUp();
        // The splash opens the real menu scene, which carries every area's components.
        setupGame();
        engine::registerClass<engine::Animation>();
    }
    // Each call makes a new object, so a second call in the same world gives a second manager,
    // which would be removed as a duplicate.
    static SplashLoadingManager* manager() {
        return engine::GameObject::create("SplashLoading")->addComponent<SplashLoadingManager>();
    }
    static engine::Slider* slider() {
        return engine::GameObject::create("Bar")->addComponent<engine::Slider>();
    }
    // Gives an empty string when no scene is active, so a failed check prints a name and does not
    // go through a null pointer.
    static std::string activeScene() {
        engine::Scene* s = engine::SceneManager::getActiveScene();
        return s ? s->name() : "";
    }
    // Steps the engine in frames of 1/60 s, so 0.3 s is about 18 frames.
    static void frames(float seconds) { engine::Engine::get().run(seconds, 1.f / 60.f); }
};

}  // namespace

TEST_F(Splash, FreshInstallWritesEnglishAndAStoredLanguageIsKept) {
    engine::Ref<SplashLoadingManager> m(manager());
    // The preference store is empty here, so the language is both written to it and made active.
    m->setLanguage();
    EXPECT_EQ(engine::Prefs::getString("Language", ""), "English");
    EXPECT_EQ(engine::Localization::language(), "English");

    // Now the store has a value, which must win over English and reach the localisation unchanged.
    engine::Prefs::setString("Language", "German");
    m->setLanguage();
    EXPECT_EQ(engine::Prefs::getString("Language", ""), "German");
    EXPECT_EQ(engine::Localization::language(), "German");
}

TEST_F(Splash, CallToCheckLocallyReadsTheShippedMissionFile) {
    manager()->callToCheckLocally();
    EXPECT_EQ(reader()->missionsList.size(), 5u);
    // Looks up the stage by its mission and stage ids, so the file must hold mission 5 with a
    // stage 8.
    ASSERT_TRUE(reader()->getStageWithMissionandStageId(5, 8));
}

TEST_F(Splash, LoadSceneGoesToTheMenuUnlessMainMenuIsLoaded) {
    // The name of the active scene decides what loadScene does, so an empty scene with the right
    // name is enough.
    engine::Engine::get().setActiveScene(engine::Engine::get().createScene("Splash"));
    SplashLoadingManager* m = manager();
    engine::Slider* bar = slider();
    m->loadingSlider = engine::Ref<engine::Slider>(bar);
    m->loadScene();
    // The bar is full as soon as loadScene returns, but the scene is checked only after one more
    // frame has let the change take effect.
    EXPECT_FLOAT_EQ(bar->value(), 1.f);
    engine::Engine::get().frame(1.f / 60.f);
    EXPECT_EQ(activeScene(), "MainMenuNew");

    // The reset clears away the first manager, so the next one is not treated as a duplicate.
    engine::Engine::reset();
    engine::Engine::get().setActiveScene(engine::Engine::get().createScene("MainMenu"));
    SplashLoadingManager* again = manager();
    again->loadScene();  // no bar in this scene
    engine::Engine::get().frame(1.f / 60.f);
    EXPECT_EQ(activeScene(), "MainMenu");
}

TEST_F(Splash, OnlyTheFirstManagerStaysAndTheBarStartsAtHalfForTheLocalCopy) {
    SplashLoadingManager* first = manager();
    // Flag and bar are set before the first frame, because the bar is moved to 0.5 during that
    // frame.
    first->checkFromLocalRepo = true;
    engine::Slider* bar = slider();
    engine::Ref<engine::Slider> barRef(bar);
    first->loadingSlider = barRef;
    engine::Ref<engine::GameObject> firstObject(first->gameObject());
    engine::GameObject* second = engine::GameObject::create("SplashLoading2");
    // A Ref turns false once its object is destroyed, so it can be tested afterwards where a raw
    // pointer could not.
    engine::Ref<engine::GameObject> secondObject(second);
    second->addComponent<SplashLoadingManager>();
    // The second object is gone as soon as its manager has been added, without waiting for a
    // frame.
    EXPECT_FALSE(secondObject);
    engine::Engine::get().frame(1.f / 60.f);
    ASSERT_TRUE(firstObject);
    ASSERT_TRUE(barRef);
    EXPECT_FLOAT_EQ(barRef->value(), 0.5f);
}

// The shipped splash scene: its timeline sets the language at 0.1 s, reads the mission file at
// 0.5 s and leaves for the menu at 1.5 s; its bar is the scene's; the manager survives into
// the menu.
TEST_F(Splash, TheSplashSceneRunsItsTimelineIntoTheMenu) {
    LogLines log;
    ASSERT_TRUE(engine::SceneManager::loadNow("Splash"));
    engine::GameObject* barObject = engine::GameObject::find("SplashCanvas/Bar");
    ASSERT_TRUE(barObject);
    engine::Ref<engine::Slider> bar(barObject->getComponent<engine::Slider>());
    ASSERT_TRUE(bar);
    EXPECT_EQ(engine::findObjectOfType<SplashLoadingManager>()->loadingSlider.get(), bar.get());
    EXPECT_FLOAT_EQ(bar->value(), 0.f);
    // At 0.3 s the language step has run and the mission step, at 0.5 s, has not, so the list is
    // still empty.
    frames(0.3f);
    EXPECT_EQ(engine::Prefs::getString("Language", ""), "English");
    EXPECT_TRUE(reader()->missionsList.empty());
    // Now at 0.7 s: the missions are read, but the change of scene at 1.5 s is still ahead.
    frames(0.4f);
    EXPECT_EQ(reader()->missionsList.size(), 5u);
    EXPECT_EQ(activeScene(), "Splash");
    // At 1.7 s the timeline has passed its last step.
    frames(1.0f);
    EXPECT_EQ(activeScene(), "MainMenuNew");
    EXPECT_TRUE(engine::findObjectOfType<SplashLoadingManager>());
    // Another second in the menu, where the surviving manager must not run the steps again: the
    // scene stays and the list still has 5 missions.
    frames(1.0f);
    EXPECT_EQ(activeScene(), "MainMenuNew");
    EXPECT_EQ(reader()->missionsList.size(), 5u);
    EXPECT_EQ(log.count(engine::LogType::Error), 0);
    EXPECT_EQ(log.count(engine::LogType::Exception), 0);
    EXPECT_EQ(log.count(engine::LogType::Warning), 0);
}

// A damaged mission file: one that stops the read part-way (the error names the entry and what
// was read stays) or one that does not decode at all (the error names the file). Either way the
// game still reaches the menu.
TEST_F(Splash, ABrokenMissionFileIsLoggedAndTheMenuStillLoads) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::string text;
        std::size_t missions;
        const char* errorNames;
    };
    // In the first case Mission1 is read and kept, the null briefings of Mission2 stop the read,
    // and the later Ads entry is not reached, so Home stays 0 and not 3. The last text is given
    // with its length, 10, because it holds zero bytes that would otherwise end it early.
    const Case cases[] = {
        {"a malformed entry",
         R"({"Mission1": {"Stages": [{}]}, "Mission2": {"MissionBriefings": null},
               "Mission3": {}, "Ads": {"Home": 3}})",
         1, "Mission2/MissionBriefings"},
        {"cut short", R"({"Mission1": {"Stages": [{"stageBriefings": "Go)", 0,
         "MissionsMeta/Missions does not decode"},
        {"not text", std::string("\x89PNG\r\n\x1a\n\0\0", 10), 0,
         "MissionsMeta/Missions does not decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::reset();
        // The process id in the name keeps test runs at the same time apart, and the folder is
        // cleared first in case an earlier run left one.
        fs::path root = fs::temp_directory_path() / ("splash-assets-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "scenes");
        for (const char* scene : {"Splash.json", "MainMenuNew.json"}) {
            fs::copy_file(fs::path(GAME_ASSETS_DIR) / "scenes" / scene, root / "scenes" / scene);
        }
        // The menu's templates, sprites and sounds; the mission file is replaced below.
        fs::copy(fs::path(GAME_ASSETS_DIR) / "resources", root / "resources",
                 fs::copy_options::recursive);
        // Has to follow the copy of the resources, which brings in the shipped file that this
        // overwrites. The temporary stream closes at the end of the statement, so the text is on
        // disk before the scene loads.
        std::ofstream(root / "resources" / "MissionsMeta" / "Missions.json", std::ios::binary)
            << c.text;
        engine::Resources::setAssetsRoot(root);
        // Drops resources cached from an earlier root, so the mission file is read from the new
        // folder.
        engine::Resources::clearCache();
        LogLines log;
        ASSERT_TRUE(engine::SceneManager::loadNow("Splash"));
        // Two seconds take the timeline past its last step at 1.5 s.
        frames(2.f);
        EXPECT_EQ(activeScene(), "MainMenuNew");
        EXPECT_EQ(reader()->missionsList.size(), c.missions);
        EXPECT_EQ(reader()->adsParser.Home, 0);
        // Exactly one error for each damaged file, so the failure is reported once and causes no
        // further errors on the way to the menu.
        EXPECT_EQ(log.count(engine::LogType::Error), 1);
        EXPECT_TRUE(log.has(engine::LogType::Error, c.errorNames));
        // The shipped assets become the root again before the temporary folder is removed, so the
        // root does not point at a deleted folder.
        engine::Resources::setAssetsRoot(GAME_ASSETS_DIR);
        fs::remove_all(root);
    }
}
