// The object pool: copies made at the first frame, handed out and given back by name, more
// made on demand, and the self-returning copy.
#include "StageTestSupport.h"
#include "game/stage/ObjectPool.h"

using namespace stagetest;
using engine::GameObject;

namespace {

class PoolTest : public StageTest {
protected:
    ObjectPool& pool() {
        ObjectPool* p = ObjectPool::instance();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    void loadPool() {
        engine::SceneManager::loadNow("PoolScene");
        frame();
    }
};

TEST_F(PoolTest, FirstFrameFillsTheContainerAndOverflowGrowsThePool) {
    loadPool();
    GameObject* container = pool().ContainerObject.get();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->name(), "ObjectPool");
    int bullets = 0;
    for (engine::Transform* t : container->transform()->children()) {
        EXPECT_FALSE(t->gameObject()->activeSelf());
        bullets += t->gameObject()->name() == "Enemy_bullet_Pool";
    }
    EXPECT_EQ(bullets, 10);

    std::vector<GameObject*> out;
    for (int i = 0; i < 11; ++i) out.push_back(pool().GetObjectForType("Enemy_bullet_Pool", false));
    for (GameObject* go : out) {
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->name(), "Enemy_bullet_Pool");
        EXPECT_EQ(go->transform()->parent(), nullptr);
    }
    EXPECT_FALSE(out[0]->activeSelf());  // the caller shows it
    EXPECT_EQ(pool().GetObjectForType("Enemy_bullet_Pool", true), nullptr);
    for (GameObject* go : out) pool().PoolObject(go);
    pool().PoolObject(out[3]);  // given back twice: listed once
    EXPECT_EQ(pool().Pool[0].size(), 11u);
}

TEST_F(PoolTest, NamesOfNoEntryAndEntriesSharingAName) {
    loadPool();
    EXPECT_EQ(pool().GetObjectForType("Rocket", false), nullptr);
    EXPECT_EQ(pool().GetObjectForType("Rocket", true), nullptr);
    GameObject* stray = GameObject::create("Rocket");
    pool().PoolObject(stray);
    EXPECT_TRUE(stray->activeSelf());
    EXPECT_EQ(stray->transform()->parent(), nullptr);

    ASSERT_EQ(pool().Pool[1].size(), 1u);  // each entry keeps its own first copies
    ASSERT_EQ(pool().Pool[2].size(), 2u);
    GameObject* a = pool().GetObjectForType("Spark", false);  // the first entry's copy
    EXPECT_EQ(pool().Pool[1].size(), 0u);
    GameObject* made = pool().GetObjectForType("Spark", false);  // first entry empty: a new one
    EXPECT_EQ(pool().Pool[2].size(), 2u);
    GameObject* b = pool().GetObjectForType("Spark", true);  // the second entry serves
    EXPECT_EQ(pool().Pool[2].size(), 1u);
    for (GameObject* go : {a, made, b}) pool().PoolObject(go);
    EXPECT_EQ(pool().Pool[1].size(), 3u);  // given back to the first
}

TEST_F(PoolTest, SelfReturningCopyComesBackOnceAfterFourSeconds) {
    loadPool();
    GameObject* bullet = pool().GetObjectForType("Enemy_bullet_Pool", true);
    bullet->setActive(true);
    const size_t left = pool().Pool[0].size();
    runFor(3.98f);
    EXPECT_TRUE(bullet->activeSelf());
    runFor(0.04f);
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_EQ(pool().Pool[0].size(), left + 1);

    bullet->setActive(true);  // its second use: the return was scheduled only once
    runFor(5.f);
    EXPECT_TRUE(bullet->activeSelf());
}

TEST_F(PoolTest, InitTakesTheCameraCopyAndTheInstanceDiesWithTheScene) {
    loadPool();
    runFor(2.01f);
    EXPECT_EQ(pool().Pool[3].size(), 0u);
    engine::SceneManager::loadNow("Empty");
    EXPECT_EQ(ObjectPool::instance(), nullptr);
}

}  // namespace
