/*
 * Gives the tween tests a fixture that resets the engine before each test and steps it by whole
 * frames.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/EngineTestSupport.h"

using engine::test::LogCount;
using engine::test::ScratchDir;
using engine::test::TestLoadContext;
#include "engine/tween/PathFollower.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/Tweens.h"

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::reset(); }
    /* At the default dt, 30 frames are half a second of unscaled time. */
    static void frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine::Engine::get().frame(dt);
    }
};
