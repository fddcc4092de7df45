/*
 * Checks how the data folder is chosen and when it is created. An explicit override comes first,
 * then XDG_DATA_HOME, then HOME. The tests point these at a temporary directory, then compare
 * location(), which only computes, with path(), which also creates.
 */
#include "engine/prefs/DataFolder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <optional>
#include <string>

#include "LogCapture.h"
#include "TempDir.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
protected:
    // The override is static and would otherwise carry over into the next test.
    void TearDown() override { DataFolder::set({}); }

    // No value removes the variable, while an empty string sets it to empty; the cases below need
    // both.
    static void setEnv(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    TempDir dir;
};

TEST_F(DataFolderTest, FollowsXdgThenHome) {
    const std::string root = dir.path().string();
    struct Case {
        const char* name;
        std::optional<std::string> xdg;
        std::string expected;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME set", root + "/xdg", root + "/xdg/fpsgame"},
        {"XDG_DATA_HOME unset", std::nullopt, root + "/home/.local/share/fpsgame"},
        {"XDG_DATA_HOME empty", "", root + "/home/.local/share/fpsgame"},
        {"XDG_DATA_HOME relative is ignored", "relative/dir", root + "/home/.local/share/fpsgame"},
    };
    setEnv("HOME", root + "/home");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // HOME stays set throughout, so a rejected XDG value has somewhere to fall back to.
        setEnv("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataFolder::location(), fs::path(c.expected));
        EXPECT_EQ(DataFolder::path(), fs::path(c.expected));
        EXPECT_TRUE(fs::is_directory(c.expected)) << "path() creates the folder";
    }
}

TEST_F(DataFolderTest, OverrideWinsUntilCleared) {
    setEnv("XDG_DATA_HOME", (dir.path() / "xdg").string());
    DataFolder::set(dir.path() / "custom" / "data");
    EXPECT_EQ(DataFolder::path(), dir.path() / "custom" / "data");
    EXPECT_TRUE(fs::is_directory(dir.path() / "custom" / "data"));
    // An empty path means "no override", so the environment decides again.
    DataFolder::set({});
    EXPECT_EQ(DataFolder::path(), dir.path() / "xdg" / "fpsgame");
}

TEST_F(DataFolderTest, LocationTouchesNothing) {
    DataFolder::set(dir.path() / "not yet");
    EXPECT_EQ(DataFolder::location(), dir.path() / "not yet");
    EXPECT_FALSE(fs::exists(dir.path() / "not yet"));
}

TEST_F(DataFolderTest, FolderThatCannotBeCreatedIsLogged) {
    // A regular file where a parent folder is needed makes creation fail, whatever the user's
    // permissions.
    std::ofstream(dir.path() / "file") << "x";
    DataFolder::set(dir.path() / "file" / "data");
    LogCapture log;
    // The path is still returned on failure; only the log tells of it.
    EXPECT_EQ(DataFolder::path(), dir.path() / "file" / "data");
    EXPECT_TRUE(log.has(LogType::Error, "cannot create"));
}

}  // namespace
}  // namespace engine::test
