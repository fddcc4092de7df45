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

namespace missiontest {

class LogLines {
public:
    LogLines() {
        m_id = engine::Log::addListener([this](const engine::LogEntry& e) { lines.push_back(e); });
    }
    ~LogLines() { engine::Log::removeListener(m_id); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool contains(std::string_view text) const {
        for (const auto& l : lines) {
            if (l.message.find(text) != std::string::npos) return true;
        }
        return false;
    }
    bool has(std::string_view exact) const {
        for (const auto& l : lines) {
            if (l.message == exact) return true;
        }
        return false;
    }
    int count(engine::LogType type) const {
        int n = 0;
        for (const auto& l : lines) n += l.type == type;
        return n;
    }
    std::vector<engine::LogEntry> lines;

private:
    int m_id = 0;
};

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
