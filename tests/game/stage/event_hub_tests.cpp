// The event hub: class-wide lists, snapshot raises, listeners that follow their enable state,
// and one hub for the whole run.
#include "StageTestSupport.h"
#include "game/stage/EventManager.h"

using namespace stagetest;
using engine::GameObject;

// Follows the continue event while enabled, as soldiers do.
class HubListener : public engine::Behaviour {
public:
    static void bind(engine::ClassInfo<HubListener>&) {}
    int retried = 0;
    void onRetried() { ++retried; }

protected:
    // Subscribing here and unsubscribing in onDisable gives the listener one subscription per
    // enabled period. Both calls must name the same object and method, since that pair is what
    // unsubscribe is given to find the entry.
    void onEnable() override { EventManager::gameRetried.subscribe(this, &HubListener::onRetried); }
    void onDisable() override {
        EventManager::gameRetried.unsubscribe(this, &HubListener::onRetried);
    }
};

namespace {

class HubTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // Registered before any test loads HubScene, because the Soldier in that scene carries a
        // HubListener.
        engine::registerClass<HubListener>();
        EventManager::install();
    }
};

TEST_F(HubTest, SubscriptionsCountAndRaisesWithoutListenersDoNothing) {
    EventManager::GameStarted();  // no hub and no listener: nothing happens
    HubListener& l = *GameObject::create("L")->addComponent<HubListener>();
    // The first subscription was made by onEnable when the component was added. One raise
    // therefore gives 2, and the unsubscribe below removes a single entry, so the next raise gives
    // 3, not 2 or 4.
    EventManager::gameRetried.subscribe(&l, &HubListener::onRetried);  // twice: runs twice
    EventManager::GameRetried();
    EXPECT_EQ(l.retried, 2);
    EventManager::gameRetried.unsubscribe(&l, &HubListener::onRetried);
    EventManager::GameRetried();
    EXPECT_EQ(l.retried, 3);
    EventManager::gameStarted.unsubscribe(&l, &HubListener::onRetried);  // never subscribed
    EventManager::GameRetried();
    EXPECT_EQ(l.retried, 4);
    EventManager::GameOver();
    EventManager::BulletFired();
    EXPECT_EQ(l.retried, 4);
}

TEST_F(HubTest, ChangesDuringARaiseApplyFromTheNextOne) {
    int first = 0, second = 0, token2 = 0;
    int token1 = 0;
    // token1 is captured by reference because it gets its value only after subscribe returns; the
    // listener reads it later, during the raise. In the first raise the listener removes itself
    // and adds the second one, which must wait: counts 1 and 0, then 1 and 1.
    token1 = EventManager::bulletFiredAlert.subscribe([&] {
        ++first;
        EventManager::bulletFiredAlert.unsubscribe(token1);
        token2 = EventManager::bulletFiredAlert.subscribe([&] { ++second; });
    });
    EventManager::BulletFired();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EventManager::BulletFired();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // The event list is class-wide and outlives this test, while the second listener refers to
    // locals of this function, so it must be taken off before they go.
    EventManager::bulletFiredAlert.unsubscribe(token2);
}

TEST_F(HubTest, DisabledListenerMissesTheEventAndHearsItAgainWhenEnabled) {
    engine::SceneManager::loadNow("HubScene");
    GameObject* soldier = GameObject::find("Soldier");
    HubListener* l = soldier->getComponent<HubListener>();
    soldier->setActive(false);
    EventManager::GameRetried();
    EXPECT_EQ(l->retried, 0);
    soldier->setActive(true);
    EventManager::GameRetried();
    EXPECT_EQ(l->retried, 1);
    engine::destroyImmediate(soldier);
    EventManager::GameRetried();  // a destroyed listener leaves nothing behind
    // The listener cannot be read once destroyed, so the check looks at the list itself.
    EXPECT_TRUE(EventManager::gameRetried.empty());
}

TEST_F(HubTest, SecondHubInALaterSceneRemovesItself) {
    engine::SceneManager::loadNow("HubScene");
    EventManager* first = GameController::Instance()->eventManager.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject()->scene()->keepsAcrossLoads());
    // The hub's scene is kept across loads, so the pointer taken before this load can still be
    // compared with the one held afterwards.
    engine::SceneManager::loadNow("HubScene");
    EXPECT_EQ(GameController::Instance()->eventManager.get(), first);
    EXPECT_EQ(engine::findObjectsOfType<EventManager>().size(), 1u);
}

}  // namespace
