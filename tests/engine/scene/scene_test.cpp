/*
 * Loads small scenes and templates through SceneManager and Resources and checks the objects,
 * fields, references and log entries that come out. Recorder is the component the data fills in:
 * its bound fields take the loaded values, and its awake and onDestroy calls append to the shared
 * `events` list. The fixture resets the engine before each test and gathers log entries other than
 * plain ones in `errors`. loadNow acts at once, while loadScene and loadSceneAsync need engine
 * frames to take effect, so those tests step frames between request and check. The later tests
 * write asset folders of their own with malformed or oversized data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/ScratchAssets.h"

using namespace engine;

namespace {

// Shared by every Recorder, so a test that cares only about what follows clears it first. Entries
// stand in the order of the calls.
std::vector<std::string> events;

// A record nested in a list: `fields` gives the loader the names that the entries of Recorder's
// `waves` use in the data.
struct Wave {
    int count = 0;
    float delay = 0;
    static void fields(RecordInfo<Wave>& r) {
        r.field("count", &Wave::count).field("delay", &Wave::delay);
    }
};

enum class Mode { A, B, C };

// Has a field for each kind of value the tests load: plain values, vectors, an enum, lists,
// records, references to objects and components, and a template.
class Recorder : public Behaviour {
public:
    std::string label = "none";
    float speed = 1;
    int count = 0;
    bool flag = false;
    Vec3 offset{0};
    Quat turn{1, 0, 0, 0};
    Color tint;
    Mode mode = Mode::A;
    std::vector<int> numbers;
    std::vector<Wave> waves;
    Ref<GameObject> target;
    Ref<Recorder> peer;
    TemplateRef spawn;

    // The strings are the keys used in the scene files. Renaming a member needs no change to the
    // data, but changing a string leaves existing entries unmatched.
    static void bind(ClassInfo<Recorder>& c) {
        c.field("label", &Recorder::label)
            .field("speed", &Recorder::speed)
            .field("count", &Recorder::count)
            .field("flag", &Recorder::flag)
            .field("offset", &Recorder::offset)
            .field("turn", &Recorder::turn)
            .field("tint", &Recorder::tint)
            .field("mode", &Recorder::mode)
            .field("numbers", &Recorder::numbers)
            .field("waves", &Recorder::waves)
            .field("target", &Recorder::target)
            .field("peer", &Recorder::peer)
            .field("spawn", &Recorder::spawn);
    }
    // name() is read at the time of the call, so a copy woken after instantiate logs its final
    // name, as in "awake Sleeper(Clone)".
    void awake() override { events.push_back("awake " + name()); }
    void onDestroy() override { events.push_back("destroy " + name()); }
};

using test::ScratchAssets;

class SceneTest : public ::testing::Test {
protected:
    // The listener is added last, so entries logged by the reset and the registration do not reach
    // `errors`.
    void SetUp() override {
        Engine::reset();
        registerClass<Recorder>();
        Resources::setAssetsRoot(SCENE_TEST_ASSETS);
        events.clear();
        logId = Log::addListener([this](const LogEntry& e) {
            // Anything but a plain log entry is kept, exceptions included, so an empty `errors`
            // means a quiet load.
            if (e.type != LogType::Log) errors.push_back(e.message);
        });
    }
    // The listener captures this fixture, so it must go before the fixture does.
    void TearDown() override { Log::removeListener(logId); }
    std::vector<std::string> errors;
    int logId = 0;
};

TEST_F(SceneTest, LoadsObjectsFieldsAndReferences) {
    Scene* s = SceneManager::loadNow("First");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(SceneManager::getActiveScene(), s);
    EXPECT_FLOAT_EQ(s->settings()["ambient"][2].get<float>(), 0.3f);

    GameObject* m = GameObject::find("Manager");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->tag(), "GameController");
    auto* r = m->getComponent<Recorder>();
    EXPECT_EQ(r->label, "manager");
    EXPECT_FLOAT_EQ(r->speed, 2.5f);
    EXPECT_EQ(r->count, 3);
    EXPECT_TRUE(r->flag);
    EXPECT_EQ(r->offset, Vec3(1, 2, 3));
    // Checks the effect of the rotation, not its four numbers, since q and -q turn a vector alike;
    // here +z must land on +x.
    EXPECT_NEAR((r->turn * Vec3(0, 0, 1)).x, 1.f, 1e-5f);
    EXPECT_FLOAT_EQ(r->tint.r, 1.f);
    EXPECT_NEAR(r->tint.a, 128 / 255.f, 1e-4f);
    EXPECT_EQ(r->mode, Mode::C);
    EXPECT_EQ(r->numbers, (std::vector<int>{4, 5, 6}));
    ASSERT_EQ(r->waves.size(), 2u);
    EXPECT_EQ(r->waves[1].count, 7);
    EXPECT_FLOAT_EQ(r->waves[1].delay, 1.5f);
    ASSERT_TRUE(r->target);
    EXPECT_EQ(r->target->name(), "Crate");
    EXPECT_EQ(r->target->transform()->position(), Vec3(1, 0, 10));
    ASSERT_TRUE(r->peer);
    EXPECT_EQ(r->peer->gameObject(), r->target.get());
    ASSERT_NE(r->spawn, nullptr);
    EXPECT_EQ(r->spawn->name, "Crate");

    // A template placed in the scene: renamed, moved, and its inner reference kept inside it.
    GameObject* placed = GameObject::find("World/PlacedCrate");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform()->position(), Vec3(5, 0, 10));
    EXPECT_EQ(placed->getComponent<Recorder>()->target.get(),
              placed->transform()->find("Lid")->gameObject());
}

TEST_F(SceneTest, InactiveObjectsSleepUntilShown) {
    SceneManager::loadNow("First");
    auto has = [](const std::string& e) {
        return std::find(events.begin(), events.end(), e) != events.end();
    };
    EXPECT_TRUE(has("awake Crate"));
    EXPECT_FALSE(has("awake Hidden"));
    EXPECT_FALSE(has("awake Inner"));
    EXPECT_EQ(GameObject::find("World/Hidden"), nullptr);  // finders see active objects only
    Transform* hidden = GameObject::find("World")->transform()->find("Hidden");
    hidden->gameObject()->setActive(true);
    EXPECT_TRUE(has("awake Hidden"));
    // Inner was asleep only because Hidden was: showing Hidden wakes it without a setActive of its
    // own.
    EXPECT_TRUE(has("awake Inner"));
}

TEST_F(SceneTest, TemplateCopiesAreNamedPlacedAndSelfContained) {
    SceneManager::loadNow("Second");
    TemplateRef t = Resources::loadTemplate("Things/Crate");
    ASSERT_NE(t, nullptr);
    GameObject* a = instantiate(t, Vec3(3, 0, 0), math::euler(0, 90, 0));
    GameObject* b = instantiate(t, Vec3(-3, 0, 0), Quat(1, 0, 0, 0));
    EXPECT_EQ(a->name(), "Crate(Clone)");
    EXPECT_EQ(a->transform()->position(), Vec3(3, 0, 0));
    // Each copy's reference points at its own lid.
    EXPECT_EQ(a->getComponent<Recorder>()->target->transform()->parent(), a->transform());
    EXPECT_EQ(b->getComponent<Recorder>()->target->transform()->parent(), b->transform());

    // Under a parent the template's local pose is kept.
    GameObject* holder = GameObject::create("Holder");
    holder->transform()->setPosition(Vec3(0, 5, 0));
    GameObject* c = instantiate(t, holder->transform());
    EXPECT_EQ(c->transform()->parent(), holder->transform());
    // The holder's height of 5 plus the template's own local 0 gives 5.
    EXPECT_EQ(c->transform()->position(), Vec3(0, 5, 0));

    // A template stored inactive gives an inactive copy that has not woken.
    events.clear();
    GameObject* sleeper = instantiate(Resources::loadTemplate("Things/Sleeper"));
    EXPECT_FALSE(sleeper->activeSelf());
    EXPECT_TRUE(events.empty());
    sleeper->setActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"awake Sleeper(Clone)"}));
}

TEST_F(SceneTest, CopyOfASceneObjectRebuildsItFromItsData) {
    SceneManager::loadNow("First");
    GameObject* crate = GameObject::find("World/PlacedCrate");
    // Moving the crate after the load tells live state from file data: the copy must show z = 42,
    // while its label still comes through and its reference points into the copy, not back at the
    // original.
    crate->transform()->setPosition(Vec3(0, 0, 42));
    GameObject* copy = instantiate(crate);
    EXPECT_EQ(copy->name(), "PlacedCrate(Clone)");
    EXPECT_EQ(copy->transform()->position(), Vec3(0, 0, 42));
    auto* r = copy->getComponent<Recorder>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->label, "crate");
    EXPECT_EQ(r->target->transform()->parent(), copy->transform());
}

TEST_F(SceneTest, SingleLoadAtEndOfFrameKeepsKeptObjects) {
    SceneManager::loadNow("First");
    GameObject* kept = GameObject::create("Kept");
    kept->addComponent<Recorder>();
    dontDestroyOnLoad(kept);
    // A Ref tests false once its object is destroyed, where a raw pointer would dangle; that makes
    // the checks before and after the frame possible.
    Ref<GameObject> manager(GameObject::find("Manager"));

    SceneManager::loadScene("Second");
    EXPECT_TRUE(manager);  // not before the end of the frame
    events.clear();
    Engine::get().frame(0.016f);
    EXPECT_FALSE(manager);
    EXPECT_NE(std::find(events.begin(), events.end(), "destroy Manager"), events.end());
    EXPECT_EQ(SceneManager::getActiveScene()->name(), "Second");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_NE(GameObject::find("Kept"), nullptr);
    EXPECT_NE(GameObject::find("Other"), nullptr);
    EXPECT_NE(findObjectOfType<Recorder>(), nullptr);
}

TEST_F(SceneTest, AdditiveLoadAddsAScene) {
    SceneManager::loadNow("Second");
    SceneManager::loadScene("First", LoadSceneMode::Additive);
    Engine::get().frame(0.016f);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::getActiveScene()->name(), "Second");
    EXPECT_NE(GameObject::find("Other"), nullptr);
    EXPECT_NE(GameObject::find("Manager"), nullptr);
    // New objects join the active scene, which an additive load leaves unchanged until it is set
    // here.
    EXPECT_TRUE(SceneManager::setActiveScene(SceneManager::getSceneByName("First")));
    EXPECT_EQ(GameObject::create("New")->scene()->name(), "First");
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndEndsAtOne) {
    SceneManager::loadNow("Second");
    auto op = SceneManager::loadSceneAsync("First", LoadSceneMode::Additive);
    // With activation held back, progress climbs to 0.9 and stays there over the six frames, and
    // nothing of First can be found yet.
    op->allowSceneActivation = false;
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        Engine::get().frame(0.016f);
        seen.push_back(op->progress());
    }
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(GameObject::find("Manager"), nullptr);
    op->allowSceneActivation = true;
    Engine::get().frame(0.016f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_NE(GameObject::find("Manager"), nullptr);
}

TEST_F(SceneTest, RepeatedAndMissingLoads) {
    SceneManager::loadNow("Second");
    // The failure is logged by the call itself, before a frame runs, and the frame then leaves
    // Second in place.
    SceneManager::loadScene("NoSuchScene");
    EXPECT_FALSE(errors.empty());
    Engine::get().frame(0.016f);
    EXPECT_EQ(SceneManager::getActiveScene()->name(), "Second");

    // Two single loads in one frame: the last one runs, once.
    SceneManager::loadScene("First");
    SceneManager::loadScene("First");
    SceneManager::loadScene("Second");
    events.clear();
    Engine::get().frame(0.016f);
    EXPECT_EQ(SceneManager::getActiveScene()->name(), "Second");
    // Second was already active, so its name alone proves nothing; one fresh "awake Other" shows
    // that it was loaded again, and exactly once.
    EXPECT_EQ(std::count(events.begin(), events.end(), "awake Other"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "awake Manager"), 0);
}

TEST_F(SceneTest, BadDataIsReportedNotFatal) {
    Scene* s = SceneManager::loadNow("Broken");
    ASSERT_NE(s, nullptr);
    EXPECT_GE(errors.size(), 3u);  // unknown type, unknown field, wrong kind of value
    GameObject* bad = GameObject::find("Bad");
    ASSERT_NE(bad, nullptr);
    EXPECT_FLOAT_EQ(bad->getComponent<Recorder>()->speed, 1.f);  // default kept
    // A template that contains itself stops instead of recursing for ever.
    errors.clear();
    instantiate(Resources::loadTemplate("Things/Loop"));
    EXPECT_FALSE(errors.empty());
}

// Entries of the wrong kind where a text or an object belongs are reported and passed over.
TEST_F(SceneTest, NamesAndComponentsOfTheWrongKindAreReported) {
    ScratchAssets dir;
    dir.write("scenes/Odd.json",
              R"({"objects": [{"name": 99900000000000, "components": [7, {"type": 3}]},
                              {"name": "Fine"}]})");
    dir.write("resources/Things/Odd.json", R"({"name": ["not", "a", "name"]})");
    // Replaces the root chosen in SetUp, for scenes and resources alike; the next test's SetUp
    // puts it back.
    Resources::setAssetsRoot(dir.root);
    ASSERT_NE(SceneManager::loadNow("Odd"), nullptr);
    EXPECT_NE(GameObject::find("GameObject"), nullptr);  // the default name stands in
    EXPECT_NE(GameObject::find("Fine"), nullptr);
    EXPECT_GE(errors.size(), 3u);  // the name, the entry that is no object, the type
    auto t = Resources::loadTemplate("Things/Odd");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name, "GameObject");
}

// Hostile scene files end their load with a log line instead of a crash, a hang or gigabytes:
// nesting as deep as the stack, a template that includes itself three times, and a chain of
// templates that would make millions of objects. A file refused as it is read leaves the scene
// loaded before; one refused while it is built leaves nothing of itself.
TEST_F(SceneTest, HostileScenesFailTheirLoadWithAnError) {
    ScratchAssets dir;
    // Wraps `leaf` in `depth` objects, each the only child of the one outside it. Every object
    // costs two JSON levels, its braces and the children array, so nested(100, ...) is about 200
    // levels deep in the file.
    auto nested = [](int depth, const std::string& leaf) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += R"({"name": "N", "children": [)";
        s += leaf;
        for (int i = 0; i < depth; ++i) s += "]}";
        return s;
    };
    dir.write("scenes/Deep.json", "{\"objects\": [" + nested(100000, "{}") + "]}");
    // Just past the object bound, in object levels only (the file itself is shallow enough).
    dir.write("scenes/DeepTemplates.json",
              R"({"objects": [{"name": "Top", "children": [{"template": "Deep/T0"}]}]})");
    // Four files of 100 objects each link into one branch of some 400, past the bound of 256
    // object levels, while each file stays near 200 JSON levels, under the reader's 512.
    for (int i = 0; i < 4; ++i) {
        std::string next = i < 3 ? "{\"template\": \"Deep/T" + std::to_string(i + 1) + "\"}" : "{}";
        dir.write("resources/Deep/T" + std::to_string(i) + ".json", nested(100, next));
    }
    dir.write("scenes/Triple.json", R"({"objects": [{"template": "Things/Triple"}]})");
    std::string chain = R"({"objects": [{"template": "Chain/C0"}]})";
    dir.write("scenes/Chain.json", chain);
    // Each template holds four of the next, so C0 would end in 4^12 = 16,777,216 objects named
    // End. The branch is just 13 levels deep, so the object count has to stop it, not the depth
    // bound.
    for (int i = 0; i < 12; ++i) {
        std::string next = "{\"template\": \"Chain/C" + std::to_string(i + 1) + "\"}";
        dir.write("resources/Chain/C" + std::to_string(i) + ".json",
                  "{\"name\": \"C\", \"children\": [" + next + "," + next + "," + next + "," +
                      next + "]}");
    }
    dir.write("resources/Chain/C12.json", R"({"name": "End"})");
    dir.write("resources/Things/Triple.json",
              R"({"name": "Triple", "children": [{"template": "Things/Triple"},
                  {"template": "Things/Triple"}, {"template": "Things/Triple"}]})");
    dir.write("scenes/Plain.json", R"({"objects": [{"name": "Before"}]})");
    Resources::setAssetsRoot(dir.root);

    // `says` is a piece of the expected log message. A case that does not load either keeps the
    // scene from before or leaves no scene objects at all, as `keepsBefore` tells.
    struct Case {
        const char* scene;
        const char* says;
        bool loads;
        bool keepsBefore;
    };
    for (Case c : {Case{"Deep", "nested deeper than 512", false, true},
                   Case{"DeepTemplates", "objects nest deeper than 256 levels", false, false},
                   Case{"Chain", "at most 50000 objects", false, false},
                   Case{"Triple", "template Things/Triple includes itself", true, false}}) {
        SCOPED_TRACE(c.scene);
        // The reset gives each case an empty engine. The asset root and the log listener set
        // earlier must outlive it, as the loads and the `errors` checks below depend on both.
        Engine::reset();
        ASSERT_TRUE(SceneManager::loadNow("Plain"));
        const size_t objects = Engine::get().objectCount();
        errors.clear();
        Scene* s = SceneManager::loadNow(c.scene);
        EXPECT_EQ(s != nullptr, c.loads);
        bool said = false;
        for (const auto& e : errors) said = said || e.find(c.says) != std::string::npos;
        EXPECT_TRUE(said) << (errors.empty() ? "no error" : errors.front());
        if (c.loads) {
            // The three inner copies are refused; the one outer object is all there is.
            EXPECT_EQ(Engine::get().objectCount(), 1u);
            EXPECT_NE(GameObject::find("Triple"), nullptr);
            EXPECT_EQ(errors.size(), 3u);
        } else if (c.keepsBefore) {
            EXPECT_EQ(Engine::get().objectCount(), objects);
            EXPECT_EQ(SceneManager::getActiveScene()->name(), "Plain");
            EXPECT_NE(GameObject::find("Before"), nullptr);
        } else {
            // This refusal comes during the build, when Plain has already gone, so zero means that
            // neither old nor half-built objects remain.
            EXPECT_EQ(Engine::get().objectCount(), 0u) << "a refused load left objects";
            EXPECT_EQ(SceneManager::getSceneByName(c.scene), nullptr);
        }
    }
    // The same bounds hold for copies made in play.
    Engine::reset();
    const size_t objects = Engine::get().objectCount();
    // A refused copy returns null and takes back whatever it had built, so the count is the same
    // as before.
    EXPECT_EQ(instantiate(Resources::loadTemplate("Chain/C0")), nullptr);
    EXPECT_EQ(Engine::get().objectCount(), objects);
    GameObject* triple = instantiate(Resources::loadTemplate("Things/Triple"));
    ASSERT_NE(triple, nullptr);
    EXPECT_EQ(triple->transform()->childCount(), 0);
}

TEST_F(SceneTest, ResourcePathsStayInsideTheResourceFolder) {
    EXPECT_EQ(Resources::loadText("Things/Note").value_or(""), "hello text\n");
    struct Case {
        const char* path;
        bool safe;
    };
    // Among these, only plain names joined by single forward slashes pass: parent steps, a dot
    // segment, a leading or doubled slash, a backslash and an empty path are turned down.
    for (Case c :
         {Case{"Things/Note", true}, Case{"../scenes/First", false}, Case{"/etc/passwd", false},
          Case{"Things/../../x", false}, Case{"Things\\Note", false}, Case{"", false},
          Case{"Things//Note", false}, Case{"./Things/Note", false}}) {
        EXPECT_EQ(Resources::isSafePath(c.path), c.safe) << c.path;
    }
    errors.clear();
    EXPECT_FALSE(Resources::loadText("../scenes/First").has_value());
    EXPECT_EQ(Resources::loadTemplate("Things/Missing"), nullptr);
    // One entry for the refused path and one for the missing template; both calls report and
    // return empty.
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
