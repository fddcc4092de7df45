// The game's command line: what each option takes, and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/core/Engine.h"
#include "game/data/GameController.h"

namespace {

// Feeds argument lists to parseOptions and checks the Options that come back. A refused line is
// reported as text in the error field, so the tests compare strings and expect no exception. One
// test runs a table of accepted and refused lines, one reads back the values of a single long
// line, and the last passes parsed results through applySelection into the shared GameController.
// That last test runs its calls in order, each building on the selection the one before it left.
struct Case {
    // Holds no program name: the first element is already an option.
    std::vector<std::string> args;
    std::string error;  // "" when the line is accepted
};

TEST(AppOptions, EachOptionTakesItsValueAndRefusesWhatIsOutOfRange) {
    // Messages are matched in full, so rewording one in the parser means changing its rows here.
    // The numeric rows sit close to the limits: mission 5 passes and 6 is refused, stage 8 passes
    // and 9 is refused. 1e39 is finite as written but beyond the largest float, about 3.4e38, so
    // it is refused like inf.
    const Case cases[] = {
        {{"--mission", "1", "--stage", "2"}, ""},
        {{"--mission", "5", "--stage", "8"}, ""},
        {{"--stage", "3"}, ""},
        {{"--mission", "0"}, "--mission takes a number from 1 to 5"},
        {{"--mission", "6"}, "--mission takes a number from 1 to 5"},
        {{"--mission", "-1"}, "--mission takes a number from 1 to 5"},
        {{"--mission", "two"}, "--mission takes a number from 1 to 5"},
        {{"--stage", "9"}, "--stage takes a number from 1 to 8"},
        {{"--stage", "0"}, "--stage takes a number from 1 to 8"},
        {{"--stage", "2x"}, "--stage takes a number from 1 to 8"},
        {{"--mission", "1", "--stage"}, "--stage needs a value"},
        {{"--mission"}, "--mission needs a value"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "-2"}, "--seconds takes a finite number >= 0"},
        {{"--seconds", "nan"}, "--seconds takes a finite number >= 0"},
        {{"--seconds", "-nan"}, "--seconds takes a finite number >= 0"},
        {{"--seconds", "inf"}, "--seconds takes a finite number >= 0"},
        {{"--seconds", "1e39"}, "--seconds takes a finite number >= 0"},
        {{"--seconds", "0"}, ""},
        {{"--seconds", "0.25"}, ""},
        {{"--seed", "x"}, "--seed takes a whole number"},
        {{"--scene"}, "--scene needs a value"},
        {{"--fly"}, "unknown option --fly"},
        {{"--size", "2400x1080"}, ""},
        {{"--size", "1920"}, "--size takes WxH, each from 64 to 8192"},
        {{"--size", "1920x"}, "--size takes WxH, each from 64 to 8192"},
        {{"--size", "x1080"}, "--size takes WxH, each from 64 to 8192"},
        {{"--size", "0x720"}, "--size takes WxH, each from 64 to 8192"},
        {{"--size", "1280x-720"}, "--size takes WxH, each from 64 to 8192"},
        {{"--size", "99999x720"}, "--size takes WxH, each from 64 to 8192"},
        {{"--size"}, "--size needs a value"},
        {{"--tap"}, "--tap needs a value"},
        {{"--until"}, "--until needs a value"},
        {{"--until", "A/B", "--hold", "2.5"}, ""},
        {{"--hold", "0"}, ""},
        {{"--hold"}, "--hold needs a value"},
        {{"--hold", "-1"}, "--hold takes a finite number >= 0"},
        {{"--hold", "inf"}, "--hold takes a finite number >= 0"},
        {{"--hold", "2s"}, "--hold takes a finite number >= 0"},
        {{"--headless", "--autoplay", "--seconds", "60", "--verbose"}, ""},
        {{"--autoplay", "--passive", "--tries", "3"}, ""},
        {{"--tries", "0"}, "--tries takes a number >= 1"},
        {{"--tries", "two"}, "--tries takes a number >= 1"},
        {{"--tries"}, "--tries needs a value"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        // EXPECT lets the loop go on after a mismatch, so one run shows every failing row; the
        // joined arguments, such as "--stage 9 ", tell which row it was.
        EXPECT_EQ(parseOptions(c.args).error, c.error) << line;
    }
}

TEST(AppOptions, ValuesAreKept) {
    // Switches stand between options that take values, so one that wrongly consumed the next word
    // would show: --verbose would swallow --size.
    Options o = parseOptions(
        {"--headless", "--autoplay", "--mission",    "2",         "--stage",   "7",
         "--seconds",  "1.5",        "--seed",       "42",        "--scene",   "GamePlayNewFPS",
         "--data-dir", "/tmp/d",     "--screenshot", "x.png",     "--verbose", "--size",
         "1920x1080",  "--tap",      "A/B",          "--tap",     "C",         "--until",
         "D/E",        "--hold",     "1.25",         "--passive", "--tries",   "4"});
    // Stops here on a refused line, since the fields below would then mean little.
    ASSERT_EQ(o.error, "");
    EXPECT_TRUE(o.headless && o.autoplay && o.verbose);
    EXPECT_EQ(o.mission, 2);
    EXPECT_EQ(o.stage, 7);
    // The value is optional; if it were absent, 0 would fail against 1.5.
    EXPECT_FLOAT_EQ(o.seconds.value_or(0), 1.5f);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.scene, "GamePlayNewFPS");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.screenshot, "x.png");
    // One argument fills two fields: 1920x1080 is split at the x.
    EXPECT_EQ(o.width, 1920);
    EXPECT_EQ(o.height, 1080);
    // A repeated --tap adds to the list in the order given instead of replacing the earlier one.
    EXPECT_EQ(o.taps, (std::vector<std::string>{"A/B", "C"}));
    EXPECT_EQ(o.until, "D/E");
    EXPECT_FLOAT_EQ(o.hold, 1.25f);
    EXPECT_TRUE(o.passive);
    EXPECT_EQ(o.tries, 4);
    EXPECT_TRUE(parseOptions({"-h"}).help);
}

TEST(AppOptions, TheSelectionGoesToTheGameControllerAndAMissingOneStaysAsItIs) {
    engine::Engine::reset();
    GameController* gc = GameController::Instance();
    // Starting from 1-1 means the 3 and 4 expected below can only come from applySelection.
    gc->SelectedMission = 1;
    gc->SelectedLevel = 1;
    applySelection(parseOptions({"--mission", "3", "--stage", "4"}));
    EXPECT_EQ(gc->SelectedMission, 3);
    EXPECT_EQ(gc->SelectedLevel, 4);
    // With no --mission given, the 3 from the previous call must survive while the stage moves
    // from 4 to 6.
    applySelection(parseOptions({"--stage", "6"}));
    EXPECT_EQ(gc->SelectedMission, 3);
    EXPECT_EQ(gc->SelectedLevel, 6);
    applySelection(parseOptions({}));
    EXPECT_EQ(gc->SelectedLevel, 6);
}

}  // namespace
