#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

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
    static void note(const std::string& n, int arg = 0) {
        calls().push_back({n, engine::Time::frameCount(), arg});
    }
};

// A load context for reading single fields: deferred work runs at once, errors are kept.
class TestLoadContext : public engine::LoadContext {
public:
    std::vector<std::string> errors;
    void defer(std::function<void()> fn) override { fn(); }
    engine::GameObject* resolvePath(std::string_view) override { return nullptr; }
    void error(std::string_view message) override { errors.emplace_back(message); }
};

// A scratch folder for data files, removed at the end of the test.
class ScratchDir {
public:
    ScratchDir() {
        path_ = std::filesystem::temp_directory_path() /
                ("anim_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& rel, const std::string& text) const {
        auto p = path_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path path_;
};

class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        CallRecorder::calls().clear();
    }
    static void frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine::Engine::get().frame(dt);
    }
};
