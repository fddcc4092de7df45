// The wallet as a long-lived manager: one instance, kept across scene loads.
#include "DataTestSupport.h"
#include "engine/scene/SceneManager.h"
#include "game/data/GameController.h"
#include "game/data/StoreManager.h"

using engine::GameObject;
using engine::Ref;

namespace {

class WalletManagerTest : public datatest::DataTest {
protected:
    // The component type and the assets root must both be in place before a test loads a scene by
    // name.
    void SetUp() override {
        DataTest::SetUp();
        engine::registerClass<StoreManager>();
        engine::Resources::setAssetsRoot(datatest::testAssets());
    }
};

// The second component destroys the object it was added to, so addComponent returns null. The
// object is held through a Ref because a Ref turns false on destruction, where a raw pointer would
// dangle.
TEST_F(WalletManagerTest, SecondInstanceDestroysItsOwnObject) {
    Ref<StoreManager> first(GameObject::create("First")->addComponent<StoreManager>());
    Ref<GameObject> second(GameObject::create("Second"));
    EXPECT_EQ(second->addComponent<StoreManager>(), nullptr);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
    EXPECT_EQ(GameController::Instance()->storeManager, first);
}

// The scene holds two stores, and the object of the second is gone after the load.
TEST_F(WalletManagerTest, SceneWithTwoKeepsTheFirstAcrossLoads) {
    engine::SceneManager::loadNow("DataStoreTwice");
    EXPECT_NE(GameObject::find("StoreA"), nullptr);
    EXPECT_EQ(GameObject::find("StoreB"), nullptr);
    Ref<StoreManager> kept = GameController::Instance()->storeManager;
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->mediPackCoinPrice, (std::vector<int>{200, 500, 800}));

    // This load brings in two more stores. The kept one must outlive both and stay registered,
    // which leaves exactly one.
    engine::SceneManager::loadNow("DataStoreTwice");  // back to the scene that made it
    EXPECT_TRUE(kept);
    EXPECT_EQ(GameController::Instance()->storeManager, kept);
    EXPECT_EQ(engine::findObjectsOfType<StoreManager>().size(), 1u);
}

}  // namespace
