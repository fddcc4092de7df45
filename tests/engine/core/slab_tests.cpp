// Game objects and components come from slabs: made in order, they lie in order, and a freed
// block is taken again before new memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SlabAllocator.h"

using namespace engine;

namespace {

struct Small : Behaviour {
    float speed = 1;
};

bool pooled() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#endif
#endif
    return true;
}

class SlabTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::reset(); }
    void TearDown() override { Engine::reset(); }
};

TEST_F(SlabTest, ComponentsMadeInOrderLieInOrderAndTheirTransformsToo) {
    if (!pooled()) GTEST_SKIP() << "sanitizer builds use the global heap";
    std::vector<Small*> made;
    for (int i = 0; i < 64; ++i) made.push_back(GameObject::create("S")->addComponent<Small>());
    int forward = 0, transformsForward = 0;
    for (size_t i = 1; i < made.size(); ++i) {
        const auto gap = reinterpret_cast<std::uintptr_t>(made[i]) -
                         reinterpret_cast<std::uintptr_t>(made[i - 1]);
        forward += gap > 0 && gap <= 2 * sizeof(Small);
        const auto tgap = reinterpret_cast<std::uintptr_t>(made[i]->transform()) -
                          reinterpret_cast<std::uintptr_t>(made[i - 1]->transform());
        transformsForward += tgap > 0 && tgap <= 2 * sizeof(Transform);
    }
    // A new slab may start in the middle of the run; everything else is next door.
    EXPECT_GE(forward, 61);
    EXPECT_GE(transformsForward, 61);
}

// Counts neighbours that follow each other forward in memory, for behaviours and transforms.
std::pair<int, int> forwardNeighbours(const std::vector<Small*>& made) {
    int forward = 0, transformsForward = 0;
    for (size_t i = 1; i < made.size(); ++i) {
        const auto gap = reinterpret_cast<std::uintptr_t>(made[i]) -
                         reinterpret_cast<std::uintptr_t>(made[i - 1]);
        forward += gap > 0 && gap <= 2 * sizeof(Small);
        const auto tgap = reinterpret_cast<std::uintptr_t>(made[i]->transform()) -
                          reinterpret_cast<std::uintptr_t>(made[i - 1]->transform());
        transformsForward += tgap > 0 && tgap <= 2 * sizeof(Transform);
    }
    return {forward, transformsForward};
}

// A world cleared in creation order frees its blocks lowest first; taken back last-freed-first
// they would be handed out highest first, and the next scene would lie backward.
TEST_F(SlabTest, ObjectsMadeAfterTheWorldIsClearedLieInOrderAgain) {
    if (!pooled()) GTEST_SKIP() << "sanitizer builds use the global heap";
    for (int round = 0; round < 2; ++round) {
        std::vector<Small*> made;
        for (int i = 0; i < 200; ++i) {
            GameObject* go = GameObject::create("S");
            if (i % 4 == 0) GameObject::create("Other")->transform()->setParent(go->transform());
            made.push_back(go->addComponent<Small>());
        }
        made.resize(50);  // the blocks first reused, not the fresh slab memory after them
        auto [forward, transformsForward] = forwardNeighbours(made);
        EXPECT_GE(forward, 47) << "round " << round;
        EXPECT_GE(transformsForward, 36) << "round " << round;  // every fourth has a child between
        Engine::reset();
    }
}

TEST_F(SlabTest, TransformIsTheObjectsOwnAndAFreedBlockIsTakenAgain) {
    GameObject* go = GameObject::create("A");
    Small* first = go->addComponent<Small>();
    EXPECT_EQ(first->transform(), go->transform());
    EXPECT_EQ(go->transform()->transform(), go->transform());
    const std::size_t live = SlabAllocator::live();
    destroyImmediate(first);
    EXPECT_EQ(SlabAllocator::live(), live - 1);
    Small* second = go->addComponent<Small>();
    if (pooled()) {
        EXPECT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    }
    EXPECT_EQ(second->transform(), go->transform());
}

TEST_F(SlabTest, EveryBlockComesBackWhenTheWorldIsCleared) {
    const std::size_t before = SlabAllocator::live();
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::create("B");
        go->addComponent<Small>();
        if (i % 3 == 0) go->transform()->setParent(GameObject::create("P")->transform());
    }
    EXPECT_GT(SlabAllocator::live(), before);
    Engine::reset();
    EXPECT_LE(SlabAllocator::live(), before);
}

}  // namespace
