#pragma once
// Shared ground of the scene-loading, cut-scene, dressing and content tests: a clean world with
// every module the content uses, an in-memory preference store, the manual clock, a scratch
// assets folder for cases that need their own scenes, and captured log lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/checks/StageContentValidator.h"
#include "game/setup/GameSetup.h"
#include "tests/support/EngineTestSupport.h"

namespace scenetest {

// Every log line written while it lives, and how many were errors.
class Lines : public engine::test::LogCapture {
public:
    int errors() const { return count(engine::LogType::Error) + count(engine::LogType::Exception); }
};

// A scratch assets folder; files are written relative to it ("scenes/A.json").
class ScratchAssets {
public:
    ScratchAssets() {
        static int serial = 0;
        root = std::filesystem::temp_directory_path() /
               ("stage-scene-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "resources");
    }
    ~ScratchAssets() { std::filesystem::remove_all(root); }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;
    void write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void use() const { engine::Resources::setAssetsRoot(root); }
    std::filesystem::path root;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        assetsRoot_ = engine::Resources::assetsRoot();
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        engine::Resources::setAssetsRoot(GAME_ASSETS_DIR);
        StageContentValidator::prepare();
        setupGame();  // the scenes carry every area's components (the HUD among them)
        engine::Random::seed(11);
    }
    void TearDown() override {
        engine::Engine::reset();
        engine::Prefs::close();
        engine::Resources::setAssetsRoot(assetsRoot_);
    }
    static void frame(float dt = 0.01f) { engine::Engine::get().frame(dt); }
    // Frames of `dt` for `seconds` of the real clock.
    static void runFor(float seconds, float dt = 0.01f) {
        const int n = int(seconds / dt + 0.5f);
        for (int i = 0; i < n; ++i) frame(dt);
    }
    static float now() { return engine::Time::time(); }

private:
    std::filesystem::path assetsRoot_;
};

}  // namespace scenetest
