/*
 * Checks text lookup by language: the tables shipped with the game, the fallback from the chosen
 * language to English and then to the key, refusal of unsuitable names, and change notification.
 * Tests use either the shipped assets or a temporary folder of tables they write themselves. The
 * fixture records every log message, so tests can demand silence or a complaint.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/scene/Resources.h"

using namespace engine;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Resources::setAssetsRoot(GAME_ASSETS_DIR);
        logId = Log::addListener([this](const LogEntry& e) { lines.push_back(e.message); });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be gone before the fixture is destroyed.
        Log::removeListener(logId);
        // Stays empty unless the test made its own tables, so the shipped assets are never what
        // gets deleted.
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    // A tables folder of our own, with the given files.
    std::filesystem::path makeTables(
        const std::vector<std::pair<std::string, std::string>>& files) {
        // The process id keeps test processes running side by side from sharing, and deleting, one
        // folder.
        dir = std::filesystem::temp_directory_path() / ("l10n_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // Each stream is a temporary that closes at the end of the statement, so the files are
        // complete on disk before the path is returned.
        for (auto& [name, text] : files) std::ofstream(dir / name) << text;
        return dir;
    }
    std::filesystem::path dir;
    std::vector<std::string> lines;
    int logId = 0;
};

TEST_F(LocalizationTest, ShippedTablesLoad) {
    auto langs = Localization::availableLanguages();
    for (const char* l : {"English", "French", "German"}) {
        EXPECT_NE(std::find(langs.begin(), langs.end(), l), langs.end()) << l;
        Localization::setLanguage(l);
        EXPECT_TRUE(Localization::has("Play")) << l;
    }
    Localization::setLanguage("German");
    EXPECT_EQ(Localization::get("Play"), "Spielen");
    // The message after << is evaluated only on failure, when there is at least one line, so
    // front() is never called on an empty vector.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(LocalizationTest, MissingTextFallsBackToEnglishThenToTheKey) {
    // The French table leaves out "Back" on purpose, so that key has to come from English.
    Localization::setTablesDirectory(makeTables({
        {"English.json", R"({"Play": "Play", "Back": "Back"})"},
        {"French.json", R"({"Play": "Jouer"})"},
    }));
    struct Case {
        const char* language;
        const char* key;
        const char* expected;
    };
    for (const Case& c : std::vector<Case>{{"French", "Play", "Jouer"},
                                           {"French", "Back", "Back"},
                                           {"French", "Nowhere", "Nowhere"},
                                           {"Korean", "Play", "Play"},  // no table at all
                                           {"English", "Nowhere", "Nowhere"}}) {
        Localization::setLanguage(c.language);
        EXPECT_EQ(Localization::get(c.key), c.expected) << c.language << " " << c.key;
    }
    Localization::setLanguage("Korean");
    // The chosen name is kept even with no table behind it; only the texts fall back.
    EXPECT_EQ(Localization::language(), "Korean");
}

TEST_F(LocalizationTest, EmptyNameMeansEnglishAndPathsAreRefused) {
    Localization::setLanguage("French");
    Localization::setLanguage("");
    EXPECT_EQ(Localization::language(), "English");
    Localization::setLanguage("French");
    // A language name becomes part of a file name, so separators and dots are refused; otherwise a
    // name could reach outside the tables folder.
    for (const char* bad : {"../English", "a/b", "..", "Fr\\ench", "French.json"}) {
        // Cleared for each name, so the count below shows exactly one complaint per refusal.
        lines.clear();
        Localization::setLanguage(bad);
        EXPECT_EQ(Localization::language(), "French") << bad;
        EXPECT_EQ(lines.size(), 1u) << bad;
    }
}

TEST_F(LocalizationTest, ChangeRaisesOnceAndRefreshAlwaysRaises) {
    int raised = 0;
    Localization::languageChanged().subscribe([&] { ++raised; });
    Localization::setLanguage("French");
    Localization::setLanguage("French");  // no change
    EXPECT_EQ(raised, 1);
    // Raises even though the language is the same, so listeners can be made to read their texts
    // again.
    Localization::refresh();
    EXPECT_EQ(raised, 2);
}

TEST_F(LocalizationTest, DamagedTableIsSkippedWithALogLine) {
    Localization::setTablesDirectory(makeTables({
        {"English.json", R"({"Play": "Play", "Count": 3})"},
        {"Broken.json", R"(["not", "an", "object"])"},
    }));
    // The value is a number, not text, so the entry is skipped and the key comes back, while its
    // neighbour "Play" still loads.
    EXPECT_EQ(Localization::get("Count"), "Count");
    EXPECT_EQ(Localization::get("Play"), "Play");
    Localization::setLanguage("Broken");
    // A table that is not an object supplies nothing, and the lookup falls through to English.
    EXPECT_EQ(Localization::get("Play"), "Play");
    EXPECT_GE(lines.size(), 2u);
}

}  // namespace
