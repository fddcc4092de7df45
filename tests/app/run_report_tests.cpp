// What the `game` executable says on the terminal: a headless run's closing report, an assets
// folder that is not there, a data folder that cannot hold the progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameApp.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "tests/support/DataFolderSupport.h"

namespace {

class GameRun : public engine::test::GameRunTest {
protected:
    struct Printed {
        int code;
        std::string out, err;
    };
    static Printed run(const std::vector<std::string>& args) {
        Options o = parseOptions(args);
        EXPECT_EQ(o.error, "");
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int code = runGame(o);
        std::string err = testing::internal::GetCapturedStderr();
        std::string out = testing::internal::GetCapturedStdout();
        return {code, out, err};
    }
};

TEST_F(GameRun, AHeadlessRunSaysWhatItPlayedAndHowItEnded) {
    const std::string data = (scratch.path() / "data").string();
    Printed p = run({"--headless", "--seconds", "2", "--data-dir", data});
    EXPECT_EQ(p.code, 0);
    EXPECT_NE(p.out.find("game: headless run of 2.0 s of game time (120 frames)"),
              std::string::npos)
        << p.out;
    EXPECT_NE(p.out.find("game: scenes: Updater, Splash, MainMenuNew"), std::string::npos) << p.out;
    EXPECT_NE(p.out.find("game: stages: none"), std::string::npos) << p.out;
    EXPECT_NE(p.out.find("game: ended: the time was up"), std::string::npos) << p.out;
    EXPECT_EQ(p.err, "");
}

TEST_F(GameRun, AHeadlessStageRunNamesTheStageAndItsState) {
    const std::string data = (scratch.path() / "data").string();
    Printed p = run({"--headless", "--seconds", "1", "--mission", "1", "--stage", "2", "--scene",
                     "GamePlayNewFPS", "--data-dir", data});
    EXPECT_EQ(p.code, 0);
    EXPECT_NE(p.out.find("game: scenes: GamePlayNewFPS"), std::string::npos) << p.out;
    EXPECT_NE(p.out.find("game: stages: 1-2 left before it started"), std::string::npos) << p.out;
}

// The bot plays from the splash into stage 1-1 and on: each stage is named as it was played,
// even once a win's Next has chosen the following one.
TEST_F(GameRun, AnAutoplayRunNamesEachStageItPlayed) {
    const std::string data = (scratch.path() / "data").string();
    Printed p =
        run({"--headless", "--autoplay", "--seconds", "90", "--seed", "3", "--data-dir", data});
    EXPECT_EQ(p.code, 0);
    EXPECT_NE(p.out.find("game: scenes: Updater, Splash, MainMenuNew, GamePlayNewFPS"),
              std::string::npos)
        << p.out;
    EXPECT_NE(p.out.find("game: stages: 1-1 "), std::string::npos) << p.out;
    const bool won = p.out.find("1-1 won") != std::string::npos;
    EXPECT_EQ(p.out.find("1-2 ") != std::string::npos, won) << p.out;
}

TEST_F(GameRun, AMissingAssetsFolderIsNamed) {
    const std::string missing = (scratch.path() / "no-such-assets").string();
    Printed p = run({"--headless", "--seconds", "0", "--assets", missing});
    EXPECT_EQ(p.code, 1);
    EXPECT_NE(p.err.find("no assets at " + missing), std::string::npos) << p.err;
}

// A data folder that cannot be made (a file stands in its place): the game still runs, on a
// store in memory, and says so on the terminal.
TEST_F(GameRun, AnUnusableDataFolderIsSaidOnTheTerminal) {
    const std::filesystem::path blocker = scratch.path() / "blocker";
    std::ofstream(blocker) << "a file, not a folder";
    Printed p = run({"--headless", "--seconds", "0", "--data-dir", (blocker / "data").string()});
    EXPECT_EQ(p.code, 0);
    EXPECT_NE(p.err.find("game: Prefs:"), std::string::npos) << p.err;
    EXPECT_NE(p.err.find("kept in memory"), std::string::npos) << p.err;
    EXPECT_NE(p.out.find("game: ended: the time was up"), std::string::npos) << p.out;
}

}  // namespace
