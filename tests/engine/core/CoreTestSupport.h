#pragma once
// Shared helpers of the core tests: a clean world per case, captured log lines and a journal
// that behaviours write their callbacks into.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/EngineTestSupport.h"

namespace coretest {

// Lines written by the test's behaviours, in call order.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}
inline void note(std::string line) {
    journal().push_back(std::move(line));
}

using LogCapture = engine::test::LogCapture;

// Hooks outlive Engine::reset (modules install them once), so a test removes its own.
class Hooks {
public:
    Hooks() = default;
    Hooks(const Hooks&) = delete;
    Hooks& operator=(const Hooks&) = delete;
    ~Hooks() {
        for (int id : ids_) engine::Engine::get().removeHook(id);
    }
    int add(engine::Phase phase, std::function<void()> fn, int order = 0) {
        ids_.push_back(engine::Engine::get().addHook(phase, std::move(fn), order));
        return ids_.back();
    }

private:
    std::vector<int> ids_;
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        journal().clear();
    }
    void TearDown() override { engine::Engine::reset(); }
    static void frame(float dt = 0.02f) { engine::Engine::get().frame(dt); }
    static void frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    static void run(float seconds, float dt = 0.02f) { engine::Engine::get().run(seconds, dt); }
    static std::vector<std::string> take() {
        auto out = std::move(journal());
        journal().clear();
        return out;
    }
};

}  // namespace coretest
