/*
 * Gives the animation tests a fixture that drives the engine frame by frame and a component whose
 * methods clip events and state hooks reach by name. Calls land in one static list, so a test
 * counts them without holding the component. That list outlives the engine world, so SetUp empties
 * it after resetting the engine.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/EngineTestSupport.h"

using engine::test::LogCount;
using engine::test::ScratchDir;
using engine::test::TestLoadContext;

// Records every call by name it receives, with the frame it came in.
class CallRecorder : public engine::Behaviour {
public:
    struct Call {
        std::string name;
        int64_t frame;
        int arg;
    };
    static std::vector<Call>& calls() {
        static std::vector<Call> c;
        return c;
    }
    static int count(const std::string& name) {
        int n = 0;
        for (auto& c : calls()) n += c.name == name;
        return n;
    }
    static void bind(engine::ClassInfo<CallRecorder>& c) {
        c.method("FootStep", &CallRecorder::FootStep)
            .method("ThrowGernade", &CallRecorder::ThrowGernade)
            .method("IdleEntered", &CallRecorder::IdleEntered)
            .method("Hit", &CallRecorder::Hit);
    }
    void FootStep() { note("FootStep"); }
    void ThrowGernade() { note("ThrowGernade"); }
    void IdleEntered() { note("IdleEntered"); }
    void Hit(int n) { note("Hit", n); }

private:
    // Methods without a parameter record arg 0, so arg carries information only for Hit.
    static void note(const std::string& n, int arg = 0) {
        calls().push_back({n, engine::Time::frameCount(), arg});
    }
};

class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        CallRecorder::calls().clear();
    }
    // At the default step 60 frames make one second, so frames(30) plays half a second of clip at
    // speed 1.
    static void frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine::Engine::get().frame(dt);
    }
};
