#pragma once
// A clean world per case with the graphics classes registered and a 1280 x 720 screen.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Screen.h"

namespace graphicstest {

class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::Graphics::install();
        engine::Screen::setSize(1280, 720);
    }
    void TearDown() override { engine::Engine::reset(); }
};

inline void expectNear(const engine::Vec3& a, const engine::Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace graphicstest
