#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Prefs.h"

namespace engine {

inline void PrintTo(const Prefs::Stats& s, std::ostream* os) {
    *os << "{reads " << s.reads << ", writes " << s.writes << "}";
}

}  // namespace engine

namespace engine::test {

// Points the data folder at a temporary one, so no test can touch the user's real store.
class PrefsFixture : public ::testing::Test {
protected:
    void SetUp() override { DataFolder::set(dir.path()); }
    void TearDown() override {
        Prefs::close();
        DataFolder::set({});
    }

    std::filesystem::path storeFile() const { return dir.path() / "prefs.sqlite"; }

    TempDir dir;
    LogCapture log;
};

}  // namespace engine::test
