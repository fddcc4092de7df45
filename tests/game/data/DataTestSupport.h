#pragma once
// Shared ground of the progression tests: a clean world and an empty in-memory preference
// store per case, captured log lines, and a scratch folder for stores that must outlive a
// restart.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineTestSupport.h"

namespace datatest {

using LogLines = engine::test::LogCapture;

// The test's own assets: scenes and templates beside this file.
inline std::filesystem::path testAssets() {
    return TEST_ASSETS_DIR;
}

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        assetsRoot_ = engine::Resources::assetsRoot();
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        engine::Prefs::resetStats();
    }
    void TearDown() override {
        engine::Engine::reset();
        engine::Prefs::close();
        engine::Resources::setAssetsRoot(assetsRoot_);  // cases that change it leave no trace
        if (!scratch_.empty()) std::filesystem::remove_all(scratch_);
    }
    static void frame(float dt = 0.02f) { engine::Engine::get().frame(dt); }
    static void run(float seconds, float dt = 0.02f) { engine::Engine::get().run(seconds, dt); }
    static std::int64_t writes() { return engine::Prefs::stats().writes; }

    // A store file that lives until the test ends.
    std::filesystem::path storeFile() {
        if (scratch_.empty()) {
            scratch_ = std::filesystem::temp_directory_path() /
                       ("game-data-test-" + std::to_string(::getpid()));
            std::filesystem::create_directories(scratch_);
        }
        return scratch_ / "prefs.sqlite";
    }
    // What a relaunch does to the process state the game keeps: the world is torn down and the
    // store is closed and opened again from its file.
    void restart() {
        engine::Engine::reset();
        engine::Prefs::close();
        engine::Prefs::open(storeFile());
        engine::Prefs::resetStats();
    }

private:
    std::filesystem::path scratch_;
    std::filesystem::path assetsRoot_;
};

}  // namespace datatest
