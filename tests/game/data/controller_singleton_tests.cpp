// The on-demand singletons and their shared host object.
#include "DataTestSupport.h"
#include "engine/scene/SceneManager.h"
#include "game/data/GameController.h"

using engine::GameObject;
using engine::Ref;

namespace {

// Checks how on-demand singletons are made, shared, replaced and rebuilt after destruction. Cases
// call Instance() or add a component by hand, then compare the result with the "-SingletonManager"
// object. Destruction is followed through Ref handles, which turn false once their object is gone,
// so no case has to touch a dead pointer. Probe is a second singleton type that shows the host is
// shared.
class SingletonTest : public datatest::DataTest {
protected:
    // The base set-up has to come first: it saves the assets root that TearDown restores, and
    // after a switch it would save the test folder instead.
    void SetUp() override {
        DataTest::SetUp();
        engine::Resources::setAssetsRoot(datatest::testAssets());
    }
};

// At namespace scope so that the captureless lambda can reach it; it outlives a case, so its user
// zeroes it first.
int actionRuns = 0;

class Probe : public Singleton<Probe> {
public:
    engine::Routine wait(float s) { co_await engine::seconds(s); }
};

TEST_F(SingletonTest, InstanceMakesOneHostThatSurvivesSceneLoads) {
    GameController* gc = GameController::Instance();
    ASSERT_NE(gc, nullptr);
    GameObject* host = GameObject::find("-SingletonManager");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(gc->gameObject(), host);
    EXPECT_TRUE(host->scene()->keepsAcrossLoads());

    Probe* probe = Probe::Instance();
    EXPECT_EQ(probe->gameObject(), host);  // both singletons share the host

    Ref<GameController> kept(gc);
    engine::SceneManager::loadNow("DataEmpty");
    ASSERT_NE(GameObject::find("Marker"), nullptr);
    EXPECT_TRUE(kept);
    EXPECT_EQ(GameController::Instance(), gc);
    EXPECT_EQ(SingletonManager::gameObject(), host);
}

TEST_F(SingletonTest, LastConstructedInstanceWins) {
    // Neither component comes from Instance(). Construction alone registers each one, so the later
    // Instance() call has no reason to make a host.
    auto* first = GameObject::create("A")->addComponent<GameController>();
    auto* second = GameObject::create("B")->addComponent<GameController>();
    EXPECT_NE(first, second);
    EXPECT_EQ(GameController::Instance(), second);
    EXPECT_EQ(GameObject::find("-SingletonManager"), nullptr);
}

// A controller on a scene object dies with its scene; the next caller gets a fresh one on the
// host instead of the dead one.
TEST_F(SingletonTest, DeadInstanceIsMadeAgainOnTheHost) {
    GameObject* sceneObject = GameObject::create("SceneObject");
    Ref<GameController> onScene(sceneObject->addComponent<GameController>());
    // Differs from the initial 1, so the last check tells a fresh controller from carried-over
    // state.
    onScene->SelectedMission = 3;
    engine::destroyImmediate(sceneObject);
    ASSERT_FALSE(onScene);

    GameController* gc = GameController::Instance();
    ASSERT_NE(gc, nullptr);
    EXPECT_EQ(gc->gameObject()->name(), "-SingletonManager");
    EXPECT_EQ(gc->SelectedMission, 1);
}

TEST_F(SingletonTest, DestroyedHostIsMadeAgain) {
    Ref<GameController> old(GameController::Instance());
    engine::destroyImmediate(old->gameObject());
    GameController* gc = GameController::Instance();
    ASSERT_NE(gc, nullptr);
    EXPECT_FALSE(old);
    EXPECT_EQ(GameObject::find("-SingletonManager"), gc->gameObject());
}

// A host whose destruction is pending at the end of the frame is not reused.
TEST_F(SingletonTest, HostBeingDestroyedIsNotReused) {
    Ref<GameObject> oldHost(SingletonManager::gameObject());
    engine::destroy(oldHost.get());
    frame();
    EXPECT_FALSE(oldHost);
    EXPECT_NE(Probe::Instance(), nullptr);
}

TEST_F(SingletonTest, ExecuteAfterCoroutineRunsTheActionOnceAfterTheRoutine) {
    actionRuns = 0;
    Probe* probe = Probe::Instance();
    probe->ExecuteAfterCoroutine(probe->wait(1.0f), [] { ++actionRuns; });
    // 0.9 s stops short of the 1 s wait and 0.2 s more passes it, leaving room for the 0.02 s
    // frame step.
    run(0.9f);
    EXPECT_EQ(actionRuns, 0);
    run(0.2f);
    EXPECT_EQ(actionRuns, 1);
    run(2.0f);
    EXPECT_EQ(actionRuns, 1);
}

}  // namespace
