#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

// Flat ground with optional boxes standing on it, and a clean engine per test.
class NavTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::reset(); }
    void TearDown() override { engine::Engine::reset(); }

    static engine::NavGeometry ground(float size) {
        engine::NavGeometry g;
        g.addQuad({0, 0, 0}, size, size);
        return g;
    }
    // A box of `size` whose base stands on the ground at (x, z).
    static void addBlock(engine::NavGeometry& g, engine::Vec3 center, engine::Vec3 size) {
        center.y = size.y * 0.5f;
        g.addBox(glm::mat4(1.f), center, size);
    }
    static std::shared_ptr<const engine::NavMeshData> activate(const engine::NavGeometry& g) {
        auto mesh = engine::NavMesh::build(g);
        EXPECT_TRUE(mesh);
        return mesh;
    }
    static engine::NavMeshAgent* spawnAgent(const engine::Vec3& at, const char* name = "agent") {
        auto* go = engine::GameObject::create(name);
        go->transform()->setPosition(at);
        return go->addComponent<engine::NavMeshAgent>();
    }
    // Frames of 1/60 s until `done` holds or `seconds` pass; true when it held.
    template <class Pred>
    static bool runUntil(float seconds, Pred done) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            engine::Engine::get().frame(1.f / 60);
            if (done()) return true;
        }
        return false;
    }
};
