/*
 * Runs a small soldier state machine through the engine's frame loop and checks which state it is
 * in, which hooks and events fired and what became of its parameters. A test sets parameters,
 * advances frames and then looks, because transitions are evaluated during a frame and not inside
 * the setters; play() is the exception and switches at once. Most counts are worked out from 1/60
 * s frames and the clip lengths in kSoldier, so changing a length there means redoing the frame
 * numbers in the tests.
 */
#include "AnimTestSupport.h"
#include "engine/anim/Animator.h"

using namespace engine;

namespace {

// Idle leads to Walk while the bool is set and to Fire on its trigger. Walk returns when the bool
// clears, Fire returns by itself at exitTime 1, the end of its clip. Dead is reachable from any
// state and has no way out, which the any-state test relies on.
const char* kSoldier = R"({
  "name": "Soldier",
  "parameters": [
    {"name": "Walk", "type": "bool"},
    {"name": "Fire", "type": "trigger"},
    {"name": "Die1", "type": "trigger"},
    {"name": "IdleAnimId", "type": "int"},
    {"name": "runSpeed", "type": "float", "default": 1}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": {"name": "idle", "length": 1, "wrapMode": "loop"},
     "onEnter": ["IdleEntered"], "behaviours": ["PickIdle"],
     "transitions": [
       {"to": "Walk", "conditions": [{"parameter": "Walk", "mode": "if"}]},
       {"to": "Fire", "conditions": [{"parameter": "Fire", "mode": "if"}]}
     ]},
    {"name": "Walk", "speedParameter": "runSpeed",
     "clip": {"name": "walk", "length": 0.8, "wrapMode": "loop",
              "events": [{"time": 0.4, "function": "FootStep"}]},
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "Walk", "mode": "ifNot"}]}]},
    {"name": "Fire",
     "clip": {"name": "fire", "length": 0.5,
              "events": [{"time": 0.25, "function": "ThrowGernade"}]},
     "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Dead", "clip": {"name": "die", "length": 1.2}}
  ],
  "anyState": [{"to": "Dead", "conditions": [{"parameter": "Die1", "mode": "if"}]}]
})";

// Stands for a behaviour attached to a state in data ("pick an idle variant on entry").
class PickIdle : public AnimatorStateBehaviour {
public:
    // kSoldier attaches this behaviour by bare name with no settings, so value stays 1 there.
    void configure(const nlohmann::json& j) override { value = j.value("value", 1); }
    void onStateEnter(Animator& a) override { a.setInteger("IdleAnimId", value); }
    int value = 1;
};

AnimatorControllerRef parse(const char* text) {
    std::string error;
    auto c = AnimatorController::fromJson(nlohmann::json::parse(text), "test", &error);
    // EXPECT and not ASSERT, because a fatal gtest assertion needs a function that returns void.
    EXPECT_TRUE(c) << error;
    return c;
}

}  // namespace

class AnimatorTest : public AnimTest {
protected:
    // The base SetUp has to run first, since it resets the engine in which the soldier is then
    // created. PickIdle is registered before kSoldier, which refers to it by name, is parsed.
    void SetUp() override {
        AnimTest::SetUp();
        AnimatorStateBehaviour::registerType<PickIdle>("PickIdle");
        go = GameObject::create("soldier");
        go->addComponent<CallRecorder>();
        animator = go->addComponent<Animator>();
        animator->setController(parse(kSoldier));
    }
    GameObject* go = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, FollowsTransitionsAndFiresHooksAndEventsOnce) {
    std::vector<std::string> entered;
    // Subscribed before the first frame, so that the initial entry into Idle appears in the list
    // too.
    animator->stateEntered().subscribe([&](const std::string& s) { entered.push_back(s); });
    int fireHooks = 0;
    animator->addStateEnterHook("Fire", [&](Animator& a) {
        ++fireHooks;
        EXPECT_EQ(a.currentStateName(), "Fire");
    });

    EXPECT_EQ(animator->currentStateName(), "Idle") << "the default state before the first pass";
    frames(1);
    EXPECT_EQ(CallRecorder::count("IdleEntered"), 1);
    EXPECT_EQ(animator->getInteger("IdleAnimId"), 1) << "the state behaviour ran on entry";

    animator->setBool("Walk", true);
    // This frame only makes the switch. Walk's clip time starts at 0 here and advances from the
    // next frame on.
    frames(1);
    EXPECT_TRUE(animator->isInState("Walk"));
    frames(60);  // 1 s of walking passes 0.4 once (0.8 s loop)... and 1.2 once more later
    EXPECT_EQ(CallRecorder::count("FootStep"), 1);
    frames(24);  // now 1.4 s in: 0.4 and 1.2
    EXPECT_EQ(CallRecorder::count("FootStep"), 2);

    animator->setBool("Walk", false);
    frames(1);
    EXPECT_TRUE(animator->isInState("Idle"));
    EXPECT_EQ(CallRecorder::count("IdleEntered"), 2);

    animator->setTrigger("Fire");
    frames(1);
    EXPECT_TRUE(animator->isInState("Fire"));
    EXPECT_FALSE(animator->getBool("Fire")) << "the trigger is used up by the transition";
    // 29 frames are 0.483 s, just short of the 0.5 s clip; the 30th reaches the exit time and
    // leaves.
    frames(29);  // 0.5 s clip reaches its exit time 30 frames after entry
    EXPECT_TRUE(animator->isInState("Fire"));
    frames(1);
    EXPECT_TRUE(animator->isInState("Idle"));
    // Two more seconds in Idle show that the event, the hook and the used trigger do not come
    // back.
    frames(120);
    EXPECT_EQ(CallRecorder::count("ThrowGernade"), 1);
    EXPECT_EQ(fireHooks, 1);
    EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Walk", "Idle", "Fire", "Idle"}));
}

TEST_F(AnimatorTest, AnyStateTransitionEntersOnceAndTriggersWaitUntilUsed) {
    frames(1);
    animator->setTrigger("Die1");
    animator->setTrigger("Fire");  // nothing leads from Dead to Fire: it stays set
    // Both triggers are set while in Idle, where each has a transition. The any-state one wins, so
    // only Die1 is used up.
    frames(1);
    EXPECT_TRUE(animator->isInState("Dead"));
    frames(120);
    EXPECT_TRUE(animator->isInState("Dead"));
    EXPECT_TRUE(animator->getBool("Fire"));
    int deadEntries = 0;
    // Added after Dead was entered, so the hook can count nothing but a second entry.
    animator->addStateEnterHook("Dead", [&](Animator&) { ++deadEntries; });
    frames(60);
    EXPECT_EQ(deadEntries, 0) << "an any-state transition does not re-enter its own target";
    animator->resetTrigger("Fire");
    EXPECT_FALSE(animator->getBool("Fire"));
}

TEST_F(AnimatorTest, SpeedParameterAndAnimatorSpeedScaleStateTime) {
    // Walk is entered before the speeds change, so the 48 frames below are measured from clip time
    // 0.
    frames(1);
    animator->setBool("Walk", true);
    frames(1);
    animator->setFloat("runSpeed", 2);
    animator->setSpeed(0.5f);
    frames(48);  // 0.8 s x 2 x 0.5 = 0.8 s of clip: one full loop
    // Normalized time keeps counting across loops: the end of the first pass reads 1.0 and does
    // not wrap to 0.
    EXPECT_NEAR(animator->normalizedTime(), 1.0, 1e-4);
    EXPECT_EQ(CallRecorder::count("FootStep"), 1);
}

TEST_F(AnimatorTest, TimeScaleZeroHoldsStatesAndTriggers) {
    frames(1);
    Time::setTimeScale(0, "test");
    // Set while time stands still. The trigger has to survive the ten halted frames and act in the
    // first one that runs again.
    animator->setTrigger("Fire");
    frames(10);
    EXPECT_TRUE(animator->isInState("Idle"));
    Time::setTimeScale(1, "test");
    frames(1);
    EXPECT_TRUE(animator->isInState("Fire"));
}

TEST_F(AnimatorTest, ConditionModes) {
    struct Case {
        const char* mode;
        float threshold, value;
        bool taken;
    };
    // Greater and less are strict, so a value equal to the threshold is refused by both. The
    // parameter is a float even for "if" and "ifNot", where any value other than 0 counts as true.
    const Case cases[] = {
        {"greater", 0.5f, 0.6f, true}, {"greater", 0.5f, 0.5f, false}, {"less", 0.5f, 0.4f, true},
        {"less", 0.5f, 0.5f, false},   {"equals", 2, 2, true},         {"equals", 2, 3, false},
        {"notEqual", 2, 3, true},      {"notEqual", 2, 2, false},      {"if", 0, 1, true},
        {"ifNot", 0, 1, false},
    };
    for (const auto& c : cases) {
        std::string text = std::string(R"({"parameters": [{"name": "p", "type": "float"}],
          "states": [{"name": "A", "transitions": [{"to": "B", "conditions":
            [{"parameter": "p", "mode": ")") +
                           c.mode + R"(", "threshold": )" + std::to_string(c.threshold) +
                           R"(}]}]}, {"name": "B"}]})";
        // A new controller puts the animator back at A and its parameters back at their defaults.
        // The value must therefore be set after this call, or it would be lost.
        animator->setController(parse(text.c_str()));
        animator->setFloat("p", c.value);
        // One frame is enough to get from a fresh start to B when the condition holds.
        frames(1);
        EXPECT_EQ(animator->isInState("B"), c.taken) << c.mode << " " << c.value;
    }
}

TEST_F(AnimatorTest, SwappingTheControllerStartsItFresh) {
    animator->setBool("Walk", true);
    frames(2);
    EXPECT_TRUE(animator->isInState("Walk"));
    auto other = parse(R"({"parameters": [{"name": "Walk", "type": "bool"}],
        "states": [{"name": "Graze", "onEnter": ["IdleEntered"]}]})");
    animator->setController(other);
    // Read before any frame runs: the swap itself replaces the parameters, while the new default
    // state is entered in the next pass.
    EXPECT_FALSE(animator->getBool("Walk")) << "parameters start from the new defaults";
    frames(1);
    EXPECT_TRUE(animator->isInState("Graze"));
    // One entry comes from Idle in the old controller and one from Graze in the new one.
    EXPECT_EQ(CallRecorder::count("IdleEntered"), 2);
}

TEST_F(AnimatorTest, DisableFreezesAndReenableStartsOver) {
    animator->setBool("Walk", true);
    frames(2);
    animator->setEnabled(false);
    frames(10);
    // A disabled animator still answers queries, with the state it was frozen in.
    EXPECT_TRUE(animator->isInState("Walk"));
    animator->setEnabled(true);
    // Enabling again clears the parameters at once. Walk would otherwise still be true and lead
    // straight out of Idle in the next frame.
    EXPECT_FALSE(animator->getBool("Walk"));
    frames(1);
    EXPECT_TRUE(animator->isInState("Idle"));
}

TEST_F(AnimatorTest, PlayJumpsAtOnceAndRunTimeEventsJoinTheClip) {
    frames(1);
    // Events are added by clip name, "die", whereas play and stateLength take state names such as
    // "Dead".
    ASSERT_TRUE(animator->addEvent("die", {0.6f, "Hit", 9}));
    EXPECT_FALSE(animator->addEvent("no such clip", {0.1f, "Hit", 1}));
    animator->play("Dead");
    EXPECT_TRUE(animator->isInState("Dead"));
    EXPECT_FLOAT_EQ(animator->stateLength("Fire"), 0.5f);
    // One second passes the event at 0.6 s but not the clip's end at 1.2 s.
    frames(60);
    ASSERT_EQ(CallRecorder::count("Hit"), 1);
    EXPECT_EQ(CallRecorder::calls().back().arg, 9);
}

TEST_F(AnimatorTest, UnknownParameterIsLoggedOnceAndIgnored) {
    LogCount warnings(LogType::Warning);
    // Repeated on purpose: code that sets a parameter every frame must not flood the log.
    for (int i = 0; i < 5; ++i) animator->setBool("jump", true);
    EXPECT_EQ(warnings(), 1);
    EXPECT_FALSE(animator->getBool("jump"));
}

TEST_F(AnimatorTest, DampedFloatApproachesItsTarget) {
    frames(1);
    // The last argument is the time step, handed in by the caller, so the value moves three times
    // without a frame in between. It gets closer to 5 with each call but does not arrive.
    for (int i = 0; i < 3; ++i) animator->setFloat("runSpeed", 5, 0.1f, 0.1f);
    float v = animator->getFloat("runSpeed");
    EXPECT_GT(v, 1);
    EXPECT_LT(v, 5);
    Time::setTimeScale(0);
    // A step of 0 must leave the value exactly as it was.
    animator->setFloat("runSpeed", 5, 0.1f, 0.f);
    EXPECT_FLOAT_EQ(animator->getFloat("runSpeed"), v) << "no step while paused";
}
