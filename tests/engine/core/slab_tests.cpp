// Game objects and components come from slabs: made in order, they lie in order, and a freed
// block is taken again before new memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SlabAllocator.h"
#include "engine/core/TransformSlabs.h"

using namespace engine;

namespace {

// The distance checks below are measured in sizeof(Small), so a field added here widens the gap
// they accept along with the blocks themselves.
struct Small : Behaviour {
    float speed = 1;
};

// Tells whether blocks come from slabs, decided when the file is compiled. GCC announces the
// address sanitizer by a macro and Clang through __has_feature, which needs its own nested #if
// because a compiler without it could not parse the call in the same condition.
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

// Clearing on both sides keeps objects left by one case out of the live counts and address runs of
// the next.
class SlabTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::reset(); }
    void TearDown() override { Engine::reset(); }
};

TEST_F(SlabTest, ComponentsMadeInOrderLieInOrderAndTheirTransformsToo) {
    if (!pooled()) GTEST_SKIP() << "sanitizer builds use the global heap";
    std::vector<Small*> made;
    // Each pass makes one transform and one Small, so both kinds are allocated in the order of the
    // vector. The 64 objects form 63 neighbouring pairs, and the 61 asked for below leaves room
    // for two breaks.
    for (int i = 0; i < 64; ++i) made.push_back(GameObject::create("S")->addComponent<Small>());
    int forward = 0, transformsForward = 0;
    for (size_t i = 1; i < made.size(); ++i) {
        // The subtraction is unsigned, so a block lying lower in memory wraps to a huge gap and
        // fails the upper limit. The limit of two sizes leaves room for rounding between blocks.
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
    // Starting at 1 gives each object a predecessor; a list of none or one has no pairs and yields
    // {0, 0}.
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
    // The second round is the one sure to follow a full clearing: it is served from the blocks
    // that the reset at the end of the first gave back.
    for (int round = 0; round < 2; ++round) {
        std::vector<Small*> made;
        for (int i = 0; i < 200; ++i) {
            GameObject* go = GameObject::create("S");
            // The child has a transform but no Small. The run of Smalls stays unbroken, while an
            // extra transform falls after objects 0, 4, 8 and so on.
            if (i % 4 == 0) GameObject::create("Other")->transform()->setParent(go->transform());
            made.push_back(go->addComponent<Small>());
        }
        made.resize(50);  // the blocks first reused, not the fresh slab memory after them
        auto [forward, transformsForward] = forwardNeighbours(made);
        // Fifty objects make 49 pairs, so 47 allows two breaks. For transforms, the pairs starting
        // at 0, 4, ... 48 are the 13 with a child between, and 49 - 13 leaves 36.
        EXPECT_GE(forward, 47) << "round " << round;
        EXPECT_GE(transformsForward, 36) << "round " << round;  // every fourth has a child between
        // The reset has to happen inside the loop, since TearDown would run only after both
        // rounds. The pointers in made dangle from here on, and the next round starts a new
        // vector.
        Engine::reset();
    }
}

TEST_F(SlabTest, TransformIsTheObjectsOwnAndAFreedBlockIsTakenAgain) {
    GameObject* go = GameObject::create("A");
    Small* first = go->addComponent<Small>();
    EXPECT_EQ(first->transform(), go->transform());
    EXPECT_EQ(go->transform()->transform(), go->transform());
    // Read after both objects exist, so the drop of exactly one below is the Small's block alone,
    // given back during destroyImmediate and not at the end of a frame.
    const std::size_t live = SlabAllocator::live();
    destroyImmediate(first);
    EXPECT_EQ(SlabAllocator::live(), live - 1);
    Small* second = go->addComponent<Small>();
    if (pooled()) {
        // Only the addresses are compared; first no longer points to a living object. The global
        // heap of a sanitizer build promises no such reuse, hence the condition.
        EXPECT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    }
    EXPECT_EQ(second->transform(), go->transform());
}

TEST_F(SlabTest, EveryBlockComesBackWhenTheWorldIsCleared) {
    const std::size_t before = SlabAllocator::live();
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::create("B");
        go->addComponent<Small>();
        // Indices 0, 3, ... 297 add 100 parents to the 300 objects, which gives the 400 transforms
        // expected below.
        if (i % 3 == 0) go->transform()->setParent(GameObject::create("P")->transform());
    }
    EXPECT_GT(SlabAllocator::live(), before);
    EXPECT_GE(TransformSlabs::live(), 400u);
    Engine::reset();
    // The count may end below where it began, because the reset also frees whatever was alive at
    // the first reading. Transforms have to reach exactly zero.
    EXPECT_LE(SlabAllocator::live(), before);
    EXPECT_EQ(TransformSlabs::live(), 0u);
}

// Each transform's pose sits in its slab's arrays, found from the transform's address: made
// over several slabs, partly destroyed and made again, no two share an entry and a reused block
// starts from the rest pose.
TEST_F(SlabTest, EveryTransformKeepsItsOwnPoseOverSlabsAndReuse) {
    // Seven more than three times kCount, so the run does not end on a multiple of it. The
    // remainder by 3 is then 1 whatever kCount is, which the counts below depend on.
    const int n = int(TransformSlabs::kCount) * 3 + 7;
    // Position and scale differ for each index, so an entry shared by two transforms shows up.
    // Rotation alone would not do: it repeats after 360 objects.
    auto poseOf = [](int i) {
        return std::tuple(Vec3(float(i), -float(i), 0.5f * float(i)),
                          math::euler({0, float(i % 360), 0}), Vec3(1.f + float(i), 1, 2));
    };
    std::vector<Ref<GameObject>> made;
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::create("P");
        auto [p, r, sc] = poseOf(i);
        go->transform()->setLocalPosition(p);
        go->transform()->setLocalRotation(r);
        go->transform()->setLocalScale(sc);
        made.emplace_back(go);
    }
    // Every third object goes, from index 0, and fewer are made again than were freed, so freed
    // blocks can serve all of them. With n = 10, indices 0, 3, 6 and 9 go and three come back.
    for (int i = 0; i < n; i += 3) destroyImmediate(made[size_t(i)].get());
    std::vector<GameObject*> again;
    for (int i = 0; i < n / 3; ++i) again.push_back(GameObject::create("Q"));
    for (GameObject* go : again) {
        EXPECT_EQ(go->transform()->localPosition(), Vec3(0));
        EXPECT_EQ(go->transform()->localRotation(), Quat(1, 0, 0, 0));
        EXPECT_EQ(go->transform()->localScale(), Vec3(1));
        // Written only after this transform was found at rest. If it shared an entry with a later
        // one in the list, that one would read -1 instead of 0, and a survivor sharing it would
        // fail the count below.
        go->transform()->setLocalPosition({-1, -1, -1});
    }
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        if (i % 3 == 0) continue;
        Transform* t = made[size_t(i)]->transform();
        auto [p, r, sc] = poseOf(i);
        // Exact equality is meant, as the values are stored and not computed. The rotation is the
        // exception: it is expected back in normalised form.
        kept += t->localPosition() == p && t->localRotation() == glm::normalize(r) &&
                t->localScale() == sc;
    }
    // The subtracted part is the number destroyed, rounded up. With n = 10 it is 12 / 3 = 4,
    // leaving the six survivors 1, 2, 4, 5, 7 and 8.
    EXPECT_EQ(kept, n - (n + 2) / 3);
}

// Physics keeps copies of poses and asks which transforms moved since it read them.
TEST_F(SlabTest, EveryPoseWriteStampsTheTransformAndReadsDoNot) {
    // Standing away from the origin makes both ways of parenting a real change: keeping the world
    // pose shifts the local position by -3, and keeping the local pose shifts the world position
    // by 3.
    GameObject* other = GameObject::create("Other");
    other->transform()->setLocalPosition({3, 0, 0});
    // The lookAt entry aims along +Z, where a transform at rest already faces, so a write has to
    // stamp even if the pose comes out the same.
    const std::vector<std::pair<std::string, std::function<void(Transform*)>>> writes = {
        {"setLocalPosition",
         [](Transform* t) {
             t->setLocalPosition({1, 2, 3});
         }},
        {"setLocalRotation",
         [](Transform* t) {
             t->setLocalRotation(math::euler({0, 30, 0}));
         }},
        {"setLocalScale",
         [](Transform* t) {
             t->setLocalScale({2, 2, 2});
         }},
        {"setLocalEulerAngles",
         [](Transform* t) {
             t->setLocalEulerAngles({10, 0, 0});
         }},
        {"setPosition",
         [](Transform* t) {
             t->setPosition({0, 1, 0});
         }},
        {"setRotation",
         [](Transform* t) {
             t->setRotation(math::euler({0, 90, 0}));
         }},
        {"setPositionAndRotation",
         [](Transform* t) {
             t->setPositionAndRotation({1, 0, 0}, Quat(1, 0, 0, 0));
         }},
        {"translate",
         [](Transform* t) {
             t->translate({0, 0, 1});
         }},
        {"rotate",
         [](Transform* t) {
             t->rotate({0, 15, 0});
         }},
        {"rotate about an axis",
         [](Transform* t) {
             t->rotate({0, 1, 0}, 15, Space::World);
         }},
        {"rotateAround",
         [](Transform* t) {
             t->rotateAround({5, 0, 0}, {0, 1, 0}, 45);
         }},
        {"lookAt", [](Transform* t) { t->lookAt(Vec3(0, 0, 10)); }},
        {"setParent keeping the world pose",
         [other](Transform* t) { t->setParent(other->transform()); }},
        {"setParent keeping the local pose",
         [other](Transform* t) { t->setParent(other->transform(), false); }},
    };
    for (const auto& [name, write] : writes) {
        Transform* t = GameObject::create(name)->transform();
        // Taken after the transform was made, because its creation counts as a move too.
        const uint32_t read = Transform::stampNow();
        EXPECT_FALSE(t->movedSince(read)) << name;
        (void)t->position();
        (void)t->rotation();
        (void)t->lossyScale();
        (void)t->localToWorldMatrix();
        t->setAsFirstSibling();
        EXPECT_FALSE(t->movedSince(read)) << name << ": reads and sibling order are not moves";
        write(t);
        EXPECT_TRUE(t->movedSince(read)) << name;
        EXPECT_FALSE(t->movedSince(Transform::stampNow())) << name;
    }
}

TEST_F(SlabTest, AParentsMoveMovesItsChildrenAndANewTransformCountsAsMoved) {
    // Read before either transform exists, so both are later than it.
    const uint32_t before = Transform::stampNow();
    Transform* parent = GameObject::create("Parent")->transform();
    Transform* child = GameObject::create("Child")->transform();
    child->setParent(parent);
    EXPECT_TRUE(child->movedSince(before));
    const uint32_t read = Transform::stampNow();
    child->setLocalPosition({0, 1, 0});
    EXPECT_TRUE(child->movedSince(read));
    EXPECT_FALSE(parent->movedSince(read)) << "a child's move leaves its parent";
    const uint32_t next = Transform::stampNow();
    EXPECT_FALSE(child->movedSince(next));
    parent->setLocalRotation(math::euler({0, 90, 0}));
    EXPECT_TRUE(child->movedSince(next)) << "the parent turned, so the child's world pose did";
    // The parent's turn stamps the parent only. movedSince therefore has to take the ancestors
    // into account, and comparing a child's own changeStamp would miss the move.
    EXPECT_GT(parent->changeStamp(), next);
    EXPECT_LE(child->changeStamp(), next);
}

// Transforms stay in their slabs in sanitizer builds: a freed one's block and pose are poisoned.
TEST(TransformSlabsChecked, AFreedTransformIsCaughtOnItsPoseAndItsBlock) {
    if (pooled()) GTEST_SKIP() << "only sanitizer builds poison freed transforms";
    // In this style the child process starts the test program afresh instead of continuing from a
    // fork of the running one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in the death test's child process and has no fixture, so it clears the world itself.
    // The flag picks which memory is read after the destroy: the slab's pose arrays or the
    // transform's own block.
    auto readFreed = [](bool pose) {
        Engine::reset();
        GameObject* go = GameObject::create("Gone");
        Transform* t = go->transform();
        destroyImmediate(go);
        // Being volatile, the result must be stored, so the read that should trip the sanitizer is
        // not optimised away.
        volatile bool seen = pose ? t->localPosition().x == 0 : t->parent() == nullptr;
        (void)seen;
    };
    EXPECT_DEATH(readFreed(true), "use-after-poison");
    EXPECT_DEATH(readFreed(false), "use-after-poison");
}

// Stamps are 32 bits: a write just after a reading is later than it also where the count wraps.
TEST(ChangeStamps, LaterIsModuloTheWrap) {
    // The distance is taken modulo 2^32: from 0xFFFFFFFF to 0 is 1 and from 0xFFFFFFF0 to 2 is 18,
    // both later. A plain greater-than would get those wrong, and also the last row, where
    // 0xFFFFFFFF is one step before 0.
    struct Case {
        uint32_t stamp, reading;
        bool after;
    };
    for (const Case& c :
         {Case{5, 4, true}, Case{4, 4, false}, Case{3, 4, false}, Case{0, 0xFFFFFFFFu, true},
          Case{2, 0xFFFFFFF0u, true}, Case{0xFFFFFFFFu, 0, false}}) {
        EXPECT_EQ(Transform::stampedAfter(c.stamp, c.reading), c.after)
            << c.stamp << " after " << c.reading;
    }
}

}  // namespace
