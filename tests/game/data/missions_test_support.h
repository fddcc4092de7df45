#pragma once
// Helpers of the mission, start-up and updater tests: a clean world and captured log lines.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/data/MissionReader.h"
#include "tests/support/EngineTestSupport.h"

namespace missiontest {

using LogLines = engine::test::LogCapture;

// A fresh world and an empty in-memory preference store for every case.
class World : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::Prefs::openInMemory();
    }
    void TearDown() override { engine::Engine::reset(); }

    static MissionReader* reader() { return Singleton<MissionReader>::Instance(); }
};

}  // namespace missiontest
