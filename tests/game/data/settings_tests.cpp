// Settings kept in the preferences, shared constants and the small utilities.
#include <set>

#include "DataTestSupport.h"
#include "engine/core/Random.h"
#include "game/data/Constants.h"
#include "game/data/Utils1.h"

using engine::Prefs;

namespace {

class SettingsTest : public datatest::DataTest {};

TEST_F(SettingsTest, FreshInstallDefaults) {
    EXPECT_TRUE(Constants::isSoundOn());
    EXPECT_TRUE(Constants::isMusicOn());
    EXPECT_FLOAT_EQ(Constants::getSensitivity(), 1.0f);
    EXPECT_FALSE(Constants::isTutorialCompleted());
    EXPECT_EQ(Constants::GetCurrentTutorialStep(), 1);
    // Reading a default must not store it: after five getters on an empty store the write count is
    // still zero.
    EXPECT_EQ(writes(), 0);
}

TEST_F(SettingsTest, StoredValuesAndTheirKeys) {
    // The stored flag runs backwards: 1 turns the sound off and 0 turns it on. The -1 fallback in
    // the next check would show through if setSound had not written the key.
    Constants::setSound(1);
    EXPECT_FALSE(Constants::isSoundOn());
    EXPECT_EQ(Prefs::getInt("sound", -1), 1);
    Prefs::setInt("sound", 2);  // any non-zero value is off
    EXPECT_FALSE(Constants::isSoundOn());
    Constants::setSound(0);
    EXPECT_TRUE(Constants::isSoundOn());

    Constants::setMusic(1);
    EXPECT_FALSE(Constants::isMusicOn());
    // Music and sound are separate keys, so switching music off leaves the sound as it was.
    EXPECT_TRUE(Constants::isSoundOn());
    EXPECT_EQ(Prefs::getInt("music", -1), 1);

    Constants::setSensitivity(0.35f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("sensitivity"), 0.35f);
    EXPECT_FLOAT_EQ(Constants::getSensitivity(), 0.35f);

    Constants::setTutorialComplete();
    EXPECT_EQ(Prefs::getInt("tutorialCompleted"), 1);
    EXPECT_TRUE(Constants::isTutorialCompleted());
    Constants::SetCurrentTutorialStep(4);
    EXPECT_EQ(Prefs::getInt("tutorialStep"), 4);
    EXPECT_EQ(Constants::GetCurrentTutorialStep(), 4);
}

TEST_F(SettingsTest, LinksAndNamesFromTheSettings) {
    EXPECT_FALSE(Constants::GAME_NAME().empty());  // the build names the application
    EXPECT_FALSE(Constants::GAME_VERSION().empty());
    Constants::Settings s;
    s.storePageAddress = "store://app/";
    s.applicationId = "my.game";
    s.developerPage = "store://dev/me";
    s.rewardedPlacement = "bonus";
    s.gameVersion = "2.0";
    Constants::configure(s);
    EXPECT_EQ(Constants::RATE_US_LINK(), "store://app/my.game");
    EXPECT_EQ(Constants::HOT_GAME_LINK1(), "store://app/my.game");
    EXPECT_EQ(Constants::HOT_GAME_LINK3(), "store://app/my.game");
    EXPECT_EQ(Constants::MORE_GAMES_LINK(), "store://dev/me");
    EXPECT_EQ(Constants::rewardedPlacement(), "bonus");
    EXPECT_EQ(Constants::GAME_VERSION(), "2.0");
    EXPECT_EQ(Constants::DAILY_BONUS_NOTIFICATION_ID, 2);
    EXPECT_EQ(Constants::ALLTIME_NOTIFICATION_ID, 10);
}

TEST_F(SettingsTest, SettingsFileOverridesTheDefaults) {
    // The root has to point at the test assets before fromSettingsFile runs, because the values
    // expected below come from there.
    engine::Resources::setAssetsRoot(datatest::testAssets());
    Constants::Settings s = Constants::fromSettingsFile();
    EXPECT_EQ(s.storePageAddress, "store://apps/");
    EXPECT_EQ(s.applicationId, "test.game");
    EXPECT_EQ(s.rewardedPlacement, "testReward");
    // Compared with a default-constructed Settings instead of a literal, so the check still holds
    // when the default page changes.
    EXPECT_EQ(s.developerPage, Constants::Settings{}.developerPage);  // not in the file
    Constants::configure(s);
    EXPECT_EQ(Constants::RATE_US_LINK(), "store://apps/test.game");
}

TEST_F(SettingsTest, CLogWritesOneColouredLinePerPiece) {
    struct Case {
        const char *tag, *msg;
        std::vector<std::string> lines;
    };
    // Tag and message are joined first and then cut at each '$', so n signs give n + 1 lines. "A$"
    // and "B$C" become "A$B$C" and three lines; "T" and "end$" become "Tend$", whose trailing sign
    // leaves an empty last line. Empty input still logs one empty line.
    for (const Case& c : {Case{"A$", "B$C", {"A", "B", "C"}}, Case{"T", "end$", {"Tend", ""}},
                          Case{"", "", {""}}, Case{"$", "", {"", ""}}}) {
        datatest::LogLines log;
        Utils1::CLog(c.tag, c.msg, "red");
        // The sizes must match before the loop, which indexes both lists by the same i.
        ASSERT_EQ(log.lines.size(), c.lines.size()) << c.tag << c.msg;
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(log.lines[i].message, "<color=red>" + c.lines[i] + "</color>");
        }
    }
}

TEST_F(SettingsTest, ClampAngleRemovesOneTurnThenClamps) {
    struct Case {
        float angle, min, max, expected;
    };
    // At most one turn of 360 is taken off before clamping: -400 becomes -40, but -800 becomes
    // -440 and is clamped to -90. Exactly -360 stays, so the turn is added only below it. With
    // crossed bounds (min 50, max 20) the lower bound wins and 10 gives 50.
    for (auto c : {Case{-400, -90, 90, -40}, Case{400, -90, 90, 40}, Case{-800, -90, 90, -90},
                   Case{720, -1000, 1000, 360}, Case{30, -90, 90, 30}, Case{-360, -400, 0, -360},
                   Case{10, 50, 20, 50}}) {
        EXPECT_FLOAT_EQ(Utils1::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
    }
}

TEST_F(SettingsTest, RandomStringUsesTheWholeAlphabetAndNothingElse) {
    // A fixed seed makes the draw repeatable, so the distinct-character count below cannot vary
    // from run to run.
    engine::Random::seed(7);
    EXPECT_EQ(Utils1::CreateRandomString(0), "");
    EXPECT_EQ(Utils1::CreateRandomString(-3), "");
    std::string s = Utils1::CreateRandomString(6000);
    ASSERT_EQ(s.size(), 6000u);
    std::set<char> seen(s.begin(), s.end());
    // 6000 draws over 60 characters give about 100 of each, enough for all of them to turn up. The
    // letters 'l' and 'I' are not among them.
    EXPECT_EQ(seen.size(), 60u);
    EXPECT_EQ(seen.count('l') + seen.count('I'), 0u);
    for (char c : seen) EXPECT_NE(Utils1::kRandomAlphabet.find(c), std::string_view::npos);
}

TEST_F(SettingsTest, OnePixelTextureOfTheColour) {
    const engine::Color teal{0.f, 0.5f, 0.5f, 0.75f};
    engine::TextureRef t = Utils1::CreateTexture1x1(teal);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 1);
    EXPECT_EQ(t->height(), 1);
    EXPECT_EQ(t->getPixel(0, 0), teal);
    EXPECT_GT(t->version(), 1u);  // applied
}

TEST_F(SettingsTest, IsStringEmptyMeansOnlySpaces) {
    EXPECT_TRUE(Utils1::IsStringEmpty(""));
    EXPECT_TRUE(Utils1::IsStringEmpty("   "));
    EXPECT_FALSE(Utils1::IsStringEmpty(" a"));
    // A tab counts as content; the space is the character treated as blank here.
    EXPECT_FALSE(Utils1::IsStringEmpty("\t"));
}

}  // namespace
