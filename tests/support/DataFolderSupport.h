#pragma once
// The ground of tests that write the game's data folder: a scratch folder that is the data
// folder while it lives, the files read back, and a fixture for whole runs of the game on the
// shipped assets with a data folder of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineTestSupport.h"

namespace engine::test {

// A file's whole contents; "" when it cannot be read.
inline std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An empty scratch folder that is the game's data folder while it lives.
class ScratchDataFolder : public ScratchDir {
public:
    ScratchDataFolder() { DataFolder::set(path()); }
    ~ScratchDataFolder() { DataFolder::set({}); }
};

// Runs of the game itself: a clean engine, a 1280 x 720 screen and the shipped assets, the log's
// echo off (what the game prints is what is read); afterwards the preferences are closed and the
// data folder and assets put back, so the next test starts from nothing.
class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Screen::setSize(1280, 720);
        Resources::setAssetsRoot(GAME_ASSETS_DIR);
        echo_ = Log::echo();
        Log::setEcho(false);
    }
    void TearDown() override {
        Engine::reset();
        Prefs::close();
        DataFolder::set({});
        Resources::setAssetsRoot(GAME_ASSETS_DIR);
        Log::setEcho(echo_);
    }

    ScratchDir scratch;

private:
    bool echo_ = false;
};

}  // namespace engine::test
