/*
 * Checks that one engine frame calls update() exactly once on a newly added component.
 */
#include <gtest/gtest.h>
#include "engine/core/Engine.h"
using namespace engine;
struct Counter : Behaviour { int n = 0; void update() override { ++n; } };
TEST(Smoke, Updates) {
    auto* go = GameObject::create("a");
    auto* c = go->addComponent<Counter>();
    Engine::get().frame(0.016f);
    EXPECT_EQ(c->n, 1);
}
