#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/PathFollower.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/Tweens.h"

// Counts log lines of one type while it lives.
class LogCount {
public:
    explicit LogCount(engine::LogType type)
        : id_(engine::Log::addListener([this, type](const engine::LogEntry& e) { n_ += e.type == type; })) {}
    ~LogCount() { engine::Log::removeListener(id_); }
    int operator()() const { return n_; }

private:
    int n_ = 0;
    int id_;
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::reset(); }
    static void frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine::Engine::get().frame(dt);
    }
};
