// Names called by string are checked when the call is made: in test programs an invoke of a name
// the behaviour's class does not bind, or a message whose name no class binds, is an error at
// once; the warning when an unbound invoke comes due stays.
#include "CoreTestSupport.h"
#include "engine/core/NameCheck.h"

using namespace engine;

namespace {

struct NcTarget : Behaviour {
    static void bind(ClassInfo<NcTarget>& c) {
        c.method("Ping", &NcTarget::ping).method("Hit", &NcTarget::hit);
    }
    int pings = 0;
    void ping() { ++pings; }
    void hit(float) {}
};
struct NcSilent : Behaviour {};

class NameCheckTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        registerClass<NcTarget>();
        registerClass<NcSilent>();
    }
    void TearDown() override {
        NameCheck::setEnabled(true);
        CoreTest::TearDown();
    }
    coretest::LogCapture log;
};

TEST_F(NameCheckTest, TestProgramsHaveTheCheckOn) {
    EXPECT_TRUE(NameCheck::enabled());
}

TEST_F(NameCheckTest, AnInvokeOfAnUnboundNameIsAnErrorWhenScheduledAndAWarningWhenDue) {
    auto* go = GameObject::create("Caller");
    auto* t = go->addComponent<NcTarget>();
    struct Case {
        const char* name;
        bool repeating;
        bool bound;
    };
    const Case cases[] = {{"Ping", false, true},
                          {"Ping", true, true},
                          {"Pinng", false, false},
                          {"Pong", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int errorsBefore = log.count(LogType::Error);
        c.repeating ? t->invokeRepeating(c.name, 0.1f, 1) : t->invoke(c.name, 0.1f);
        EXPECT_EQ(log.count(LogType::Error) - errorsBefore, c.bound ? 0 : 1)
            << "the error comes when the call is scheduled, before any frame";
        if (!c.bound) {
            EXPECT_TRUE(log.has(LogType::Error, std::string(c.name) + ": NcTarget binds no such"));
        }
        t->cancelInvoke();
    }
    // Left scheduled, an unbound name still warns as it comes due, and a bound one runs.
    t->invoke("Pinng", 0);
    t->invoke("Ping", 0);
    frame();
    EXPECT_TRUE(log.has(LogType::Warning, "NcTarget.Pinng which does not exist"));
    EXPECT_EQ(t->pings, 1);
}

// A message to an object that may not take it is dropped as ever; a name no class binds at all
// (a slip of the pen, a method renamed) is an error as it is sent, wherever it goes.
TEST_F(NameCheckTest, AMessageWhoseNameNoClassBindsIsAnErrorWhenSent) {
    auto* root = GameObject::create("Root");
    auto* child = GameObject::create("Child");
    child->transform()->setParent(root->transform());
    root->addComponent<NcSilent>();
    child->addComponent<NcTarget>();
    NameCheck::allowUnbound("NcOffered");
    struct Case {
        const char* how;
        std::function<void()> send;
        bool error;
    };
    const Case cases[] = {
        {"to the binder", [&] { child->sendMessage("Hit", 3.0f); }, false},
        {"a bound name to an object that does not take it", [&] { root->sendMessage("Hit"); },
         false},
        {"a name no class binds", [&] { child->sendMessage("Hitt"); }, true},
        {"broadcast of a bound name", [&] { root->broadcastMessage("Ping"); }, false},
        {"broadcast of a name no class binds", [&] { root->broadcastMessage("Pinng"); }, true},
        {"upwards, bound", [&] { child->sendMessageUpwards("Ping"); }, false},
        {"upwards, bound by no class", [&] { child->sendMessageUpwards("Pinng"); }, true},
        {"from a component", [&] { root->getComponent<NcSilent>()->sendMessage("Pinng"); }, true},
        {"a name allowed unbound", [&] { root->broadcastMessage("NcOffered"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const int before = log.count(LogType::Error);
        c.send();
        EXPECT_EQ(log.count(LogType::Error) - before, c.error ? 1 : 0);
    }
    EXPECT_TRUE(log.has(LogType::Error, "SendMessage Hitt to Child: no class binds it"));
}

TEST_F(NameCheckTest, WithTheCheckOffNothingIsSaidUntilTheCallComesDue) {
    NameCheck::setEnabled(false);
    auto* go = GameObject::create("Caller");
    auto* t = go->addComponent<NcTarget>();
    t->invoke("Pinng", 0);
    go->sendMessage("Nobody");
    EXPECT_EQ(log.count(LogType::Error), 0);
    frame();
    EXPECT_TRUE(log.has(LogType::Warning, "NcTarget.Pinng which does not exist"));
}

}  // namespace
