/*
 * Checks how animator controllers and animation clips are built from JSON, be it inline text,
 * files below a resource root or component fields. Bad data has to yield an empty result plus a
 * readable reason, while good data has to yield objects that are shared between everyone who asks
 * for the same path. The tests that read files write them into a scratch directory first and then
 * point AnimResources at it, since each load resolves its path against that root.
 */
#include "AnimTestSupport.h"
#include "engine/anim/AnimResources.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"

using namespace engine;

class AnimDataTest : public AnimTest {};

TEST_F(AnimDataTest, InconsistentControllersAreRefusedWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each JSON text breaks one rule, and the reason is a fragment of the message expected for it.
    // Matching a fragment proves that the intended check refused the data, yet leaves the rest of
    // the wording free to change.
    const Case cases[] = {
        {R"({"states": []})", "at least one state"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "named twice"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]})",
         "unknown state"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
         "conditions or an exit time"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "conditions":
            [{"parameter": "nope"}]}]}]})",
         "unknown parameter"},
        {R"({"parameters": [{"name": "p", "type": "vector"}], "states": [{"name": "A"}]})",
         "parameter type"},
        {R"({"parameters": [{"name": "p"}], "states": [{"name": "A", "transitions": [{"to": "A",
            "conditions": [{"parameter": "p", "mode": "bigger"}]}]}]})",
         "condition mode"},
        {R"({"states": [{"name": "A", "clip": {"name": "x"}}]})", "length"},
        {R"({"states": [{"name": "A", "clip": {"length": -1}}]})", "length"},
        {R"({"states": [{"name": "A", "speedParameter": "s"}]})", "speed parameter"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "default state"},
        {R"({"parameters": [{"name": "t", "type": "trigger"}], "states": [{"name": "A"}],
            "anyState": [{"to": "A", "exitTime": 0.5}]})",
         "any-state"},
        {R"([1, 2])", "is an object"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case keeps the message of an earlier one from satisfying this
        // search.
        std::string error;
        auto ctrl = AnimatorController::fromJson(nlohmann::json::parse(c.json), "t", &error);
        EXPECT_FALSE(ctrl) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(AnimDataTest, ControllersAndClipsLoadFromTheResourceRootOnce) {
    ScratchDir dir;
    dir.write("Anims/fire.json",
              R"({"length": 0.55, "events": [{"time": 0.1, "function": "Hit", "argument": 2}]})");
    dir.write("Animators/Gun.json", R"({"parameters": [{"name": "Shoot", "type": "trigger"}],
        "states": [{"name": "Idle", "transitions": [{"to": "Fire",
                      "conditions": [{"parameter": "Shoot"}]}]},
                   {"name": "Fire", "clip": "Anims/fire"}]})");
    // This file exists but does not parse, which sets it apart from Animators/Missing below, where
    // there is no file at all.
    dir.write("Animators/Broken.json", "{ not json");
    AnimResources::setRoot(dir.path());

    auto gun = AnimatorController::load("Animators/Gun");
    ASSERT_TRUE(gun);
    EXPECT_EQ(AnimatorController::load("Animators/Gun"), gun) << "cached";
    AnimationClip* fire = gun->findClip("fire");
    ASSERT_TRUE(fire) << "a clip loaded by path is named after its file";
    // The controller named this clip by path, so its state must hold the very object that a direct
    // load returns. An event added to the clip at run time is then seen by both.
    EXPECT_EQ(fire, AnimationClip::load("Anims/fire").get()) << "one shared clip";
    ASSERT_EQ(fire->events().size(), 1u);
    EXPECT_EQ(fire->events()[0].argument, Value(2));

    // Counting starts after the good loads. The four loads below fail for different reasons:
    // malformed JSON, no such file, a path that climbs out of the root and an absolute path. Each
    // must log one error, hence 4, and return empty instead of throwing.
    LogCount errors(LogType::Error);
    EXPECT_FALSE(AnimatorController::load("Animators/Broken"));
    EXPECT_FALSE(AnimatorController::load("Animators/Missing"));
    EXPECT_FALSE(AnimatorController::load("../Animators/Gun"));
    EXPECT_FALSE(AnimationClip::load("/etc/passwd"));
    EXPECT_EQ(errors(), 4);

    Engine::reset();  // caches are cleared with the world
    EXPECT_NE(AnimatorController::load("Animators/Gun"), gun);
}

TEST_F(AnimDataTest, FieldsReadClipsAndControllersByPathOrInline) {
    ScratchDir dir;
    dir.write("Anims/reload.json", R"({"length": 2, "wrapMode": "clampForever"})");
    dir.write("Animators/Cam.json", R"({"states": [{"name": "Shake"}]})");
    AnimResources::setRoot(dir.path());
    TestLoadContext ctx;

    std::vector<AnimationClipRef> clips;
    // The list mixes the accepted forms: a bare path, an object with a path under "clip", a clip
    // written inline and a path with no file behind it.
    FieldIO<std::vector<AnimationClipRef>>::read(
        nlohmann::json::parse(R"(["Anims/reload", {"clip": "Anims/reload"},
                                  {"name": "fire", "length": 0.4, "loop": true}, "Anims/none"])"),
        clips, ctx);
    // The entry that fails to load keeps its place as an empty reference, so the clips after a bad
    // one would not shift to other indices. It accounts for the single error in ctx.
    ASSERT_EQ(clips.size(), 4u);
    EXPECT_EQ(clips[0], clips[1]);
    EXPECT_EQ(clips[0]->wrapMode(), WrapMode::ClampForever);
    EXPECT_EQ(clips[2]->name(), "fire");
    EXPECT_EQ(clips[2]->wrapMode(), WrapMode::Loop);
    EXPECT_FALSE(clips[3]);
    EXPECT_EQ(ctx.errors.size(), 1u);

    AnimatorControllerRef byPath, inlined;
    // The JSON type picks the route: a string is taken as a path to load, an object as the
    // controller itself.
    FieldIO<AnimatorControllerRef>::read("Animators/Cam", byPath, ctx);
    FieldIO<AnimatorControllerRef>::read(nlohmann::json::parse(R"({"states": [{"name": "X"}]})"),
                                         inlined, ctx);
    ASSERT_TRUE(byPath && inlined);
    EXPECT_EQ(byPath->states()[0].name, "Shake");
    EXPECT_EQ(inlined->states()[0].name, "X");

    // A component made from data gets its clips from these fields.
    auto* go = GameObject::create("gun");
    auto* anim = go->addComponent<Animation>();
    // Goes through the class's field table, the route by which data sets a component, instead of
    // calling the setters directly.
    const auto& info = anim->classData();
    info.fields.at("clips")(anim, nlohmann::json::parse(R"(["Anims/reload"])"), ctx);
    // The default clip is given by clip name, not by path: "Anims/reload" has become "reload",
    // after its file.
    info.fields.at("clip")(anim, "reload", ctx);
    EXPECT_FLOAT_EQ(anim->length(), 2.0f);
    EXPECT_TRUE(anim->play());
}

TEST_F(AnimDataTest, CurvesInDataAndTheirErrors) {
    std::string error;
    // The two keys use the two accepted spellings, a [time, value] pair and an object with named
    // members.
    auto clip = AnimationClip::fromJson(nlohmann::json::parse(R"({"length": 1, "curves": [
        {"path": "Arm", "property": "scale", "keys": [[0, [1, 1, 1]], {"time": 1, "value": [2, 2, 2]}]}
    ]})"),
                                        "c", &error);
    ASSERT_TRUE(clip) << error;
    // Interpolation between keys is linear: a quarter of the way from 1 to 2 gives 1 + 0.25 x (2 -
    // 1) = 1.25.
    EXPECT_NEAR(clip->curves()[0].evaluate(0.25f).x, 1.25f, 1e-6);
    EXPECT_NEAR(clip->curves()[0].evaluate(5.f).x, 2.f, 1e-6) << "held after the last key";

    // In turn: a property that is not known, a curve without keys, a key whose value is a single
    // number instead of three, and an event that names no function to call.
    for (const char* bad :
         {R"({"length": 1, "curves": [{"property": "colour", "keys": [[0, [1,1,1]]]}]})",
          R"({"length": 1, "curves": [{"property": "scale", "keys": []}]})",
          R"({"length": 1, "curves": [{"property": "scale", "keys": [[0, 1]]}]})",
          R"({"length": 1, "events": [{"time": 0.5}]})"}) {
        EXPECT_FALSE(AnimationClip::fromJson(nlohmann::json::parse(bad), "c", &error)) << bad;
    }
}
