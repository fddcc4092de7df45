// Scene loading and the transitions: the timed loading screen, the background loader with its
// placeholders, the store's start of a stage, the extra-scene loader and the fader.
#include "SceneTestSupport.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/stage/LoadingGamePlay.h"
#include "game/stage/LoadingGameUI.h"
#include "game/stage/SceneLightmaps.h"
#include "game/stage/SceneLoader.h"
#include "game/stage/ScreenFader.h"
#include "game/stage/VxLightMapLoader.h"

namespace scenetest {
namespace {

// The least a scene needs for these tests: one object. They look at scene names, not at the
// content.
const char* kTinyScene = R"({"objects": [{"name": "Marker"}]})";

// Stands where the menu's screen switcher will be; it is reached by name only.
class UIScreensHandler : public engine::Behaviour {
public:
    static void bind(engine::ClassInfo<UIScreensHandler>& c) {
        c.method("setScreen", &UIScreensHandler::setScreen);
    }
    void setScreen(int id) { screens.push_back(id); }
    std::vector<int> screens;
};

class LoadingTest : public SceneTest {
protected:
    // Builds a loading screen with its bar on the same object. The fields are set after
    // addComponent, so they are not there yet while the component is being added, but they are in
    // place before the first frame runs.
    LoadingGameUI* loadingScreen(const std::string& name, float seconds) {
        auto* go = engine::GameObject::create("LoadingScreen");
        auto* bar = go->addComponent<engine::Image>();
        auto* ui = go->addComponent<LoadingGameUI>();
        ui->loadingBar = engine::Ref<engine::Image>(bar);
        ui->screenName = name;
        ui->screenTime = seconds;
        return ui;
    }
    static float fill(LoadingGameUI* ui) { return ui->loadingBar->fillAmount(); }
};

TEST_F(LoadingTest, LoadingScreenFillsOverItsTimeThenOpensTheMenuOnce) {
    ScratchAssets assets;
    assets.write("scenes/Start.json", kTinyScene);
    assets.write("scenes/MainMenuNew.json", kTinyScene);
    assets.use();
    engine::SceneManager::loadNow("Start");
    LoadingGameUI* ui = loadingScreen("Loading", 10);
    frame();
    EXPECT_NEAR(fill(ui), 0.05f, 0.01f);
    runFor(5);
    EXPECT_GT(fill(ui), 0.3f);
    EXPECT_LT(fill(ui), 0.9f);
    EXPECT_EQ(engine::SceneManager::getActiveScene()->name(), "Start");
    // Brings the total to a little over 10.2 s, just past the 10 s screen time, which leaves a few
    // frames for the requested load to take effect.
    runFor(5.2f);
    EXPECT_EQ(engine::SceneManager::getActiveScene()->name(), "MainMenuNew");
}

// A menu that is not there is asked for once, not once a frame.
TEST_F(LoadingTest, MissingMenuIsAskedForOnce) {
    ScratchAssets assets;
    // The scratch folder holds no scene, so the request for the menu must fail.
    assets.use();
    Lines lines;
    LoadingGameUI* ui = loadingScreen("Loading", 0.5f);
    // The bar is full after 0.5 s. The remaining 1.5 s are many frames in which a repeated request
    // would add further lines to the log.
    runFor(2);
    EXPECT_FLOAT_EQ(fill(ui), 1);
    EXPECT_EQ(lines.count("\"MainMenuNew\""), 1);
}

TEST_F(LoadingTest, OtherScreensFillAndStay) {
    ScratchAssets assets;
    // The menu scene does exist here. If it is not loaded at the end, that is because the screen
    // did not ask for it, not because the load failed.
    assets.write("scenes/MainMenuNew.json", kTinyScene);
    assets.use();
    engine::Localization::setLanguage("German");
    LoadingGameUI* ui = loadingScreen("Store", 1);
    runFor(2);
    EXPECT_FLOAT_EQ(fill(ui), 1);
    EXPECT_EQ(engine::SceneManager::getSceneByName("MainMenuNew"), nullptr);
    EXPECT_EQ(engine::Localization::language(), "German");  // only "Loading" sets it
    EXPECT_FALSE(engine::Prefs::hasKey("Language"));
    // Switching the object off empties the bar, so a screen shown again does not begin full.
    ui->gameObject()->setActive(false);
    EXPECT_FLOAT_EQ(fill(ui), 0);
}

TEST_F(LoadingTest, LoadingScreenSetsTheStoredLanguageHalfASecondIn) {
    struct Case {
        const char* stored;  // null: no preference
        const char* expected;
    };
    // The language starts as German, which neither case expects, so a change is visible in both.
    // Checks at 0.45 s and 0.55 s enclose the half second. With no stored preference, English is
    // not only set but also written to the preferences, which the last check reads back.
    for (const Case& c : {Case{nullptr, "English"}, Case{"French", "French"}}) {
        SCOPED_TRACE(c.expected);
        // A fresh engine for each case, so that the language stored by the first case is not found
        // by the second. The in-memory preferences are opened after it and before anything is
        // stored in them.
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        engine::Localization::setLanguage("German");
        if (c.stored) engine::Prefs::setString("Language", c.stored);
        loadingScreen("Loading", 10);
        runFor(0.45f);
        EXPECT_EQ(engine::Localization::language(), "German");
        runFor(0.1f);
        EXPECT_EQ(engine::Localization::language(), c.expected);
        EXPECT_EQ(engine::Prefs::getString("Language", ""), c.expected);
    }
}

TEST_F(LoadingTest, SceneLoaderPollsTheBackgroundLoadToOneThenClearsPlaceholders) {
    // Remembered so that the end of the test can tell a scene that was added from one that
    // replaced the active scene.
    engine::Scene* base = engine::Engine::get().activeScene();
    auto* host = engine::GameObject::create("Loader");
    auto* loader = host->addComponent<SceneLoader>();
    engine::Ref<engine::GameObject> a(engine::GameObject::create("PlaceholderA"));
    engine::Ref<engine::GameObject> b(engine::GameObject::create("PlaceholderB"));
    loader->objsToDelete = {a, b};
    runFor(0.15f);
    EXPECT_EQ(loader->async, nullptr);  // it waits 0.2 s first
    std::vector<float> seen;
    // The loader switches its own object off when it is done, which ends the loop; the limit of
    // 100 frames keeps a stuck load from hanging the test. Progress is recorded only once async is
    // set, after the waiting time.
    for (int i = 0; i < 100 && host->activeSelf(); ++i) {
        frame();
        if (loader->async) seen.push_back(loader->async->progress());
    }
    // With at least three samples, the checks for a rising progress, a first value below 1 and a
    // last value of 1 cannot all be met by a load that finished at once.
    ASSERT_GE(seen.size(), 3u);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_LT(seen.front(), 1);
    EXPECT_FLOAT_EQ(seen.back(), 1);
    EXPECT_TRUE(loader->async->isDone());
    frame();  // destroys take effect at the end of a frame
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(host->activeSelf());
    engine::Scene* added = engine::SceneManager::getSceneByName("GamePlay");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(engine::Engine::get().activeScene(), base);  // added, not switched to
}

TEST_F(LoadingTest, SceneLoaderWithoutItsSceneKeepsThePlaceholders) {
    ScratchAssets assets;
    assets.use();
    Lines lines;
    auto* host = engine::GameObject::create("Loader");
    auto* loader = host->addComponent<SceneLoader>();
    engine::Ref<engine::GameObject> a(engine::GameObject::create("Placeholder"));
    loader->objsToDelete = {a};
    runFor(1);
    // The placeholders are deleted only after a successful load. Here the load fails, so the
    // reference must still hold its object, and the failure is logged once even though the loader
    // has a whole second to run.
    EXPECT_TRUE(a);
    EXPECT_EQ(lines.count("SceneLoader :: loadInBackground : scene GamePlay did not load"), 1);
}

TEST_F(LoadingTest, StoreStartShowsTheLoadingScreenAndLoadsTheStage) {
    ScratchAssets assets;
    assets.write("scenes/Menu.json", kTinyScene);
    assets.write("scenes/GamePlayNewFPS.json", kTinyScene);
    assets.use();
    engine::registerClass<UIScreensHandler>();
    engine::SceneManager::loadNow("Menu");
    auto* screens = engine::GameObject::create("Screens")->addComponent<UIScreensHandler>();
    auto* start = engine::GameObject::create("Store")->addComponent<LoadingGamePlay>();
    start->LoadScene();
    // Read before the next frame, because the load then replaces the Menu scene together with the
    // objects made in it, and screens would point to a destroyed component.
    EXPECT_EQ(screens->screens, std::vector<int>{5});
    start->LoadScene();  // a second tap in the same frame
    frame();
    EXPECT_EQ(engine::SceneManager::getActiveScene()->name(), "GamePlayNewFPS");
    // Two requests were made, yet one scene is open: the second neither stacked another copy nor
    // left Menu behind.
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
}

TEST_F(LoadingTest, LightMapLoaderAddsItsSceneAndStepsAside) {
    auto* host = engine::GameObject::create("LightMaps");
    host->addComponent<VxLightMapLoader>();
    frame();
    // After a single frame the loader has requested its scene and switched its own object off; no
    // further frames are needed.
    EXPECT_FALSE(host->activeSelf());
    EXPECT_NE(engine::SceneManager::getSceneByName("DrovaneGamePlay"), nullptr);
}

// Level 3's eight records name "LightMaps/Level3/Lightmap-<k>_comp_light"; a texture that is
// not among the resources leaves its record empty. The set lives in its scene's settings.
TEST_F(LoadingTest, LightMapsOfALevelAreInstalledOnTheScene) {
    ScratchAssets assets;
    // The files contain only the letters "png" and no picture, so this test rests on which
    // resource paths exist, not on image data.
    assets.write("resources/LightMaps/Level3/Lightmap-0_comp_light.png", "png");
    assets.write("resources/LightMaps/Level3/Lightmap-5_comp_light.png", "png");
    assets.write("scenes/Env.json", kTinyScene);
    assets.use();
    engine::Scene* scene = engine::SceneManager::loadNow("Env");
    std::vector<LightmapData> maps = SceneLightmaps::forLevel(3);
    ASSERT_EQ(maps.size(), 8u);
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        // Only numbers 0 and 5 were written to the scratch folder. The other six records must
        // still be in the list, empty, so that a record's position keeps matching its lightmap
        // number.
        EXPECT_EQ(bool(maps[size_t(k)].lightmapColor), k == 0 || k == 5);
    }
    EXPECT_EQ(maps[5].lightmapColor->path(), "LightMaps/Level3/Lightmap-5_comp_light");
    SceneLightmaps::install(scene, maps);
    // Reading the set back from the scene shows that empty records survive the installation too:
    // record 1 is still there and still without a texture.
    std::vector<LightmapData> back = SceneLightmaps::installed(scene);
    ASSERT_EQ(back.size(), 8u);
    EXPECT_EQ(back[0].lightmapColor->path(), "LightMaps/Level3/Lightmap-0_comp_light");
    EXPECT_FALSE(back[1].lightmapColor);
    EXPECT_TRUE(SceneLightmaps::installed(nullptr).empty());
}

// ---- fader -----------------------------------------------------------------------------------

struct FadeCase {
    // True fades alpha from 0 to 1, false from 1 to 0.
    bool isForward;
    // True switches the fader's object off once the fade is over; false leaves it on at the end
    // value.
    bool autoHide;
};

class FaderTest : public SceneTest, public ::testing::WithParamInterface<FadeCase> {
protected:
    ScreenFader* fader(const FadeCase& c) {
        auto* go = engine::GameObject::create("Fader");
        // The object is inactive while it is put together, so the fader is not enabled before
        // isForward and autoHide are set. The fade begins when a test activates the object.
        go->setActive(false);
        group_ = go->addComponent<engine::CanvasGroup>();
        auto* f = go->addComponent<ScreenFader>();
        f->isForward = c.isForward;
        f->autoHide = c.autoHide;
        return f;
    }
    float alpha() const { return group_->alpha(); }
    engine::CanvasGroup* group_ = nullptr;
};

// 0.1 s, then 34 steps of 0.03 every 0.04 s: the end value is reached with the 34th step, at
// 1.42 s, and the fade is over at 1.46 s.
TEST_P(FaderTest, FadesInStepsAndEndsAtItsEndValue) {
    const FadeCase c = GetParam();
    ScreenFader* f = fader(c);
    const float start = c.isForward ? 0.f : 1.f, end = 1 - start;
    f->gameObject()->setActive(true);
    EXPECT_FLOAT_EQ(alpha(), start);
    const float t0 = now();
    float reached = -1;
    int changes = 0;
    float last = alpha();
    for (int i = 0; i < 300 && reached < 0; ++i) {
        // Frames of 0.005 s are far shorter than the 0.04 s between steps, so no frame can contain
        // two steps and every change of alpha is counted.
        frame(0.005f);
        if (alpha() != last) {
            ++changes;
            last = alpha();
        }
        // The comparison is exact on purpose. After 33 steps alpha has moved by 0.99, and a full
        // 34th step would move it by 1.02, so the last step has to stop at the end value.
        if (alpha() == end) reached = now() - t0;
    }
    EXPECT_EQ(changes, 34);
    EXPECT_NEAR(reached, 1.42f, 0.011f);
    // Moves from about 1.42 s to about 1.52 s, past the end of the fade at 1.46 s, when autoHide
    // takes effect.
    runFor(0.1f, 0.005f);
    EXPECT_EQ(f->gameObject()->activeSelf(), !c.autoHide);
    if (!c.autoHide) {
        EXPECT_FLOAT_EQ(alpha(), end);
    }
}

TEST_P(FaderTest, EveryEnableStartsOverAndADisableResets) {
    const FadeCase c = GetParam();
    ScreenFader* f = fader(c);
    const float start = c.isForward ? 0.f : 1.f;
    f->gameObject()->setActive(true);
    // 0.6 s is in the middle of the fade: the 13th step falls at 0.58 s, so alpha is about 0.39
    // going forward and 0.61 going back.
    runFor(0.6f);
    EXPECT_NE(alpha(), start);
    f->setEnabled(false);  // the component alone
    EXPECT_FLOAT_EQ(alpha(), start);
    runFor(0.3f);
    EXPECT_FLOAT_EQ(alpha(), start);  // its fade stopped with it
    f->setEnabled(true);
    runFor(0.6f);
    EXPECT_NE(alpha(), start);
    f->gameObject()->setActive(false);
    // Off and on again without a frame between them must still give the start value, not the alpha
    // the fade had reached.
    f->gameObject()->setActive(true);
    EXPECT_FLOAT_EQ(alpha(), start);
    runFor(2);
    EXPECT_EQ(f->gameObject()->activeSelf(), !c.autoHide);
}

INSTANTIATE_TEST_SUITE_P(Directions, FaderTest,
                         ::testing::Values(FadeCase{true, false}, FadeCase{true, true},
                                           FadeCase{false, false}, FadeCase{false, true}),
                         [](const ::testing::TestParamInfo<FadeCase>& info) {
                             // GoogleTest needs unique parameter names made of letters, digits and
                             // underscores. The two flags give InStays, InAutoHide, OutStays and
                             // OutAutoHide.
                             return std::string(info.param.isForward ? "In" : "Out") +
                                    (info.param.autoHide ? "AutoHide" : "Stays");
                         });

}  // namespace
}  // namespace scenetest
