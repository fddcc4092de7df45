// The updater screen against a local HTTP server: fresh install, current and newer versions,
// server errors and bad bodies (nothing is installed, refresh starts over), hostile file names.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/data/GameSettings.h"
#include "game/data/StartUp.h"
#include "game/data/WebRequest.h"
#include "missions_test_support.h"
#include "updater_test_server.h"

namespace fs = std::filesystem;
using missiontest::LogLines;
using updatertest::TestHttpServer;

namespace {

// One mission with one stage. The briefing "r1" and the list size of 1 tell these missions from
// the bundled file, which holds five.
const std::string kRemoteMissions =
    R"({"Mission1": {"MissionBriefings": "remote", "Stages": [{"stageBriefings": "r1"}]}})";

// Builds an answer body, and also the expected contents of the installed file, since an install
// must keep the server's bytes exactly. Without missions the file is still a valid update, but it
// gives the reader nothing to load.
std::string updateXml(int version, bool withMissions = false) {
    std::string xml =
        "<?xml version=\"1.0\"?>\n<update><version>" + std::to_string(version) + "</version>";
    if (withMissions) xml += "<missions><![CDATA[" + kRemoteMissions + "]]></missions>";
    return xml + "</update>\n";
}

// Reads in binary mode so that comparisons are byte for byte. A missing file gives an empty
// string, just like an empty one, so tests of absence have to use fs::exists.
std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces any earlier contents. The stream is a temporary that closes at the end of the
// statement, so the text is in the file before the next line runs.
void spit(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Gives each test its own data folder and HTTP server and drives the screen by running engine
// frames by hand. A typical test sets routes, files and stored versions first, then calls
// screen(), then runUntil() with finished().
class UpdaterScreen : public missiontest::World {
protected:
    void SetUp() override {
        World::SetUp();
        // The process id and test name keep test processes running side by side apart. The data
        // folder is one level down, so a test can put files next to it, or look for files that
        // escaped from it, and still have everything removed with the parent.
        dir = fs::temp_directory_path() /
              ("updater-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name()) /
              "data";
        // Clears what an interrupted run with the same process id may have left, as stale files
        // would look like installed copies.
        fs::remove_all(dir.parent_path());
        fs::create_directories(dir);
        engine::DataFolder::set(dir);
    }
    void TearDown() override {
        // The world is taken down first, while the data folder is still set and on disk.
        World::TearDown();
        engine::DataFolder::set({});
        fs::remove_all(dir.parent_path());
    }

    // Sets up the screen before its first frame. No request goes out until a frame runs, so
    // callers can still change the limits on the returned object. Plain HTTP is allowed here
    // because the test server speaks nothing else. files and url are parallel lists: the entry at
    // one index names the file, the other where it comes from.
    engine::Ref<StartUp> screen(std::vector<std::string> files, std::vector<std::string> urls) {
        StartUp* s = engine::GameObject::create("Updater")->addComponent<StartUp>();
        s->limits.allowPlainHttp = true;
        s->limits.timeoutMs = 5000;
        s->files = std::move(files);
        s->url = std::move(urls);
        return engine::Ref<StartUp>(s);
    }

    // Frames until done() holds (or 10 s of real time pass); the server answers in between.
    static bool runUntil(const std::function<bool()>& done) {
        // Real time, not a count of frames, because the answers come from another thread over a
        // real socket. The steady clock keeps the limit right when the system time is changed.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            engine::Engine::get().frame(1.f / 60.f);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The screen ends in one of two ways: action becomes "next" on success, or the button reads
    // "Refresh" on failure. Old button text counts too, so a test that starts a second round must
    // clear it first.
    static bool finished(const engine::Ref<StartUp>& s) {
        return s->action == "next" || s->actionButtonText == "Refresh";
    }

    fs::path dir;
    // Built with the fixture, before SetUp, and destroyed after TearDown, so it is listening for
    // as long as the screen may ask.
    TestHttpServer server;
};

}  // namespace

// With no installed file and no stored version, the first answer is installed directly.
TEST_F(UpdaterScreen, FreshInstallWritesTheFileStoresItsVersionAndReadsItsMissions) {
    server.route("/Missions.xml", {200, updateXml(2, true), std::nullopt});
    auto s = screen({"Missions"}, {server.url("/Missions.xml")});
    ASSERT_TRUE(runUntil([&] { return finished(s); }));
    EXPECT_EQ(s->action, "next");
    EXPECT_EQ(s->progress, "1/1 Successfully Updated ... 100%");
    EXPECT_EQ(slurp(dir / "Missions.xml"), updateXml(2, true));
    EXPECT_FALSE(fs::exists(dir / "Missions.xml.part"));
    EXPECT_EQ(engine::Prefs::getInt("Missions_version", 0), 2);
    // One mission means the downloaded copy was read; the bundled file would give five.
    ASSERT_EQ(reader()->missionsList.size(), 1u);
    EXPECT_EQ(reader()->getStageWithMissionandStageId(1, 1)->stageBriefings, "r1");
    // A fresh install needs a single request, whereas replacing an installed copy takes two.
    EXPECT_EQ(server.hits("/Missions.xml"), 1);
    EXPECT_FLOAT_EQ(s->bar, 1.f);
}

// Covers both ways of having nothing to do: A is equal to the server's version (4 and 4), B is
// above it (2 against 1). Neither file may be touched, and B's stored version must not drop to 1.
TEST_F(UpdaterScreen, CurrentVersionsAreLeftAsTheyAre) {
    server.route("/a.xml", {200, updateXml(4), std::nullopt});
    server.route("/b.xml", {200, updateXml(1), std::nullopt});
    spit(dir / "A.xml", "installed a");
    spit(dir / "B.xml", "installed b");
    engine::Prefs::setInt("A_version", 4);
    engine::Prefs::setInt("B_version", 2);  // ahead of the server: nothing to do either
    auto s = screen({"A", "B"}, {server.url("/a.xml"), server.url("/b.xml")});
    ASSERT_TRUE(runUntil([&] { return finished(s); }));
    EXPECT_EQ(s->action, "next");
    EXPECT_EQ(s->progress, "2/2 Downloaded 100%");
    EXPECT_FLOAT_EQ(s->bar, 1.f);
    EXPECT_EQ(slurp(dir / "A.xml"), "installed a");
    EXPECT_EQ(slurp(dir / "B.xml"), "installed b");
    EXPECT_EQ(engine::Prefs::getInt("B_version", 0), 2);
    // One version check for each file and no download after it.
    EXPECT_EQ(server.totalHits(), 2);
}

TEST_F(UpdaterScreen, NewerVersionReplacesTheInstalledCopy) {
    server.route("/Missions.xml", {200, updateXml(3, true), std::nullopt});
    // The old copy carries no missions, so the one mission found at the end can only come from the
    // new copy.
    spit(dir / "Missions.xml", updateXml(1));
    engine::Prefs::setInt("Missions_version", 1);
    auto s = screen({"Missions"}, {server.url("/Missions.xml")});
    ASSERT_TRUE(runUntil([&] { return finished(s); }));
    EXPECT_EQ(s->action, "next");
    EXPECT_EQ(s->progress, "1/1 Successfully Updated ... 100%");
    EXPECT_EQ(slurp(dir / "Missions.xml"), updateXml(3, true));
    EXPECT_EQ(engine::Prefs::getInt("Missions_version", 0), 3);
    EXPECT_EQ(server.hits("/Missions.xml"), 2);    // the check, then the install
    ASSERT_EQ(reader()->missionsList.size(), 1u);  // the new copy's missions are the game's
    EXPECT_EQ(reader()->getStageWithMissionandStageId(1, 1)->stageBriefings, "r1");
}

// An update installed in an earlier run stays the game's data at every start: when the server
// has nothing newer, answers badly or cannot be reached. A reader that already holds missions
// is left alone.
TEST_F(UpdaterScreen, TheInstalledCopysMissionsAreReadAtEveryStart) {
    // missions is the expected list size: 1 when the installed copy was read, 5 when the bundled
    // missions read beforehand were kept.
    struct Row {
        const char* name;
        TestHttpServer::Response answer;
        bool readBefore;
        std::size_t missions;
    };
    const Row rows[] = {
        {"nothing newer", {200, updateXml(2), std::nullopt}, false, 1},
        {"server error", {500, "<html>oops</html>", std::nullopt}, false, 1},
        {"damaged answer", {200, "not xml", std::nullopt}, false, 1},
        {"missions read before", {200, updateXml(2), std::nullopt}, true, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row stands for a new start of the game, so the missions and preferences of the row
        // before must be gone. The data folder is not cleared, only its one file rewritten.
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        spit(dir / "Missions.xml", updateXml(2, true));
        engine::Prefs::setInt("Missions_version", 2);
        // Fills the reader from the bundled file before the screen runs. If the screen read the
        // installed copy all the same, the list would no longer have five entries.
        if (row.readBefore) {
            auto bundled = engine::Resources::loadText("MissionsMeta/Missions");
            ASSERT_TRUE(bundled);
            reader()->ReadFromResources(*bundled);
        }
        server.route("/Missions.xml", row.answer);
        auto s = screen({"Missions"}, {server.url("/Missions.xml")});
        ASSERT_TRUE(runUntil([&] { return finished(s); }));
        // An assertion and not an expectation, because the stage lookup below dereferences its
        // result and needs the mission to be there.
        ASSERT_EQ(reader()->missionsList.size(), row.missions);
        if (!row.readBefore) {
            EXPECT_EQ(reader()->getStageWithMissionandStageId(1, 1)->stageBriefings, "r1");
        }
        EXPECT_EQ(slurp(dir / "Missions.xml"), updateXml(2, true));
    }
}

// A passes its check and B fails, so the run stops at the second file. That makes it visible
// whether refresh goes back to the first file or only repeats the failed one.
TEST_F(UpdaterScreen, ServerErrorOffersRefreshWhichStartsOverFromTheFirstFile) {
    server.route("/a.xml", {200, updateXml(1), std::nullopt});
    server.route("/b.xml", {500, "<html>oops</html>", std::nullopt});
    spit(dir / "A.xml", "a");
    spit(dir / "B.xml", "b");
    engine::Prefs::setInt("A_version", 1);
    engine::Prefs::setInt("B_version", 1);
    auto s = screen({"A", "B"}, {server.url("/a.xml"), server.url("/b.xml")});
    ASSERT_TRUE(runUntil([&] { return finished(s); }));
    EXPECT_EQ(s->progress, "2/2 Check your internet connection!");
    EXPECT_EQ(s->action, "refresh");
    EXPECT_EQ(s->actionButtonText, "Refresh");
    EXPECT_EQ(slurp(dir / "B.xml"), "b");

    server.route("/b.xml", {200, updateXml(1), std::nullopt});
    // finished() also holds on old "Refresh" text, so it is cleared by hand; otherwise the second
    // wait could end before the new round has.
    s->actionButtonText.clear();
    s->BtnAction();
    // The counter starts from 1 and names the file in hand, so 1 right after the button means the
    // round begins with A again.
    EXPECT_EQ(s->counter, 1);
    ASSERT_TRUE(runUntil([&] { return finished(s); }));
    EXPECT_EQ(s->action, "next");
    EXPECT_EQ(s->progress, "2/2 Downloaded 100%");
    // One check of A in each round: its earlier success is not remembered.
    EXPECT_EQ(server.hits("/a.xml"), 2);
}

// Each bad answer, both for a file already installed (version 1) and for a fresh install:
// nothing is written, the version stays, the screen offers refresh; a fresh install falls back
// to the bundled mission file.
TEST_F(UpdaterScreen, BadAnswersAreNeverInstalled) {
    // maxBytes defaults to 4 MiB and is lowered only by the row about size.
    struct Row {
        const char* name;
        TestHttpServer::Response response;
        const char* text;
        std::size_t maxBytes = 4u << 20;
    };
    // A valid update followed by 8192 blanks. Nothing but the 1024 byte limit of its row can be
    // the reason to refuse it.
    const std::string big = updateXml(5) + std::string(8192, ' ');
    // The text shows where an answer failed. A bad status, a short body or one over the limit
    // counts as a connection problem; a body that arrived whole but does not parse counts as a
    // damaged file. The truncated row sends 20 bytes, declares 4096 and closes. In the last row
    // version 5 reads well, but Stages is a number, and that alone refuses the whole update.
    const Row rows[] = {
        {"server error", {503, "busy", std::nullopt}, " Check your internet connection!"},
        {"not found", {404, "", std::nullopt}, " Check your internet connection!"},
        {"truncated", {200, updateXml(5).substr(0, 20), 4096}, " Check your internet connection!"},
        {"too large", {200, big, std::nullopt}, " Check your internet connection!", 1024},
        {"malformed xml",
         {200, "<update><version>5</version", std::nullopt},
         " Update file is damaged!"},
        {"no number",
         {200, "<update><version>five</version></update>", std::nullopt},
         " Update file is damaged!"},
        {"empty", {200, "", std::nullopt}, " Update file is damaged!"},
        {"html page",
         {200, "<html><body>Login</body></html>", std::nullopt},
         " Update file is damaged!"},
        {"bad missions",
         {200,
          "<update><version>5</version><missions>{\"Mission1\": {\"Stages\": 3}}</missions>"
          "</update>",
          std::nullopt},
         " Update file is damaged!"},
    };
    // Both states are needed because they take different paths: an installed file is checked
    // first, a fresh one is installed from its first answer.
    for (bool installed : {true, false}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (installed ? " (installed)" : " (fresh)"));
            engine::Engine::reset();
            engine::Prefs::openInMemory();
            // Removing the folder, not just the mission file, also drops any .part file, so a
            // leftover can only come from the current row.
            fs::remove_all(dir);
            fs::create_directories(dir);
            if (installed) {
                spit(dir / "Missions.xml", "old");
                engine::Prefs::setInt("Missions_version", 1);
            }
            server.route("/m.xml", row.response);
            auto s = screen({"Missions"}, {server.url("/m.xml")});
            // Replaces the limit after screen() has built the component but before the first frame
            // sends a request.
            s->limits.maxBytes = row.maxBytes;
            ASSERT_TRUE(runUntil([&] { return finished(s); }));
            EXPECT_EQ(s->progress, std::string("1/1") + row.text);
            EXPECT_EQ(s->action, "refresh");
            EXPECT_EQ(s->actionButtonText, "Refresh");
            EXPECT_FALSE(fs::exists(dir / "Missions.xml.part"));
            if (installed) {
                EXPECT_EQ(slurp(dir / "Missions.xml"), "old");
                EXPECT_EQ(engine::Prefs::getInt("Missions_version", 0), 1);
                // The installed text "old" holds no missions, and the bundled file is not used in
                // its place while a copy is installed.
                EXPECT_TRUE(reader()->missionsList.empty());
            } else {
                EXPECT_FALSE(fs::exists(dir / "Missions.xml"));
                // Asks for the key itself, so that even a stored 0 would be noticed.
                EXPECT_FALSE(engine::Prefs::hasKey("Missions_version"));
                EXPECT_EQ(reader()->missionsList.size(), 5u);  // the bundled file
            }
        }
    }
}

// A refused name is skipped, not treated as a failed download: the screen goes on to the next file
// and still ends in "next".
TEST_F(UpdaterScreen, HostileFileNamesAreRefusedWithoutARequest) {
    server.route("/good.xml", {200, updateXml(1), std::nullopt});
    const std::vector<std::string> names = {"../x", "/tmp/updater-absolute", "a/b", "..", ""};
    std::vector<std::string> files = names, urls;
    for (std::size_t i = 0; i < names.size(); ++i) {
        urls.push_back(server.url("/hostile" + std::to_string(i)));
        // Each refused name gets a working address with a valid, newer version, so only the check
        // of the name can keep the file from being written.
        server.route("/hostile" + std::to_string(i), {200, updateXml(9), std::nullopt});
    }
    files.push_back("good");
    urls.push_back(server.url("/good.xml"));
    // Created before the screen so that it catches the refusals logged while frames run.
    LogLines log;
    auto s = screen(files, urls);
    ASSERT_TRUE(runUntil([&] { return finished(s); }));
    EXPECT_EQ(s->action, "next");
    EXPECT_EQ(server.totalHits(), 1);
    EXPECT_EQ(server.hits("/good.xml"), 1);
    std::vector<std::string> written;
    for (const auto& e : fs::directory_iterator(dir)) written.push_back(e.path().filename());
    // Compares the full folder listing, so a stray file under any other name fails the test as
    // well.
    EXPECT_EQ(written, std::vector<std::string>{"good.xml"});
    // These are the places the names would lead to if simply joined to the folder: "../x" goes one
    // level up, and an absolute path replaces the folder altogether when joined with fs::path.
    EXPECT_FALSE(fs::exists(dir.parent_path() / "x.xml"));
    EXPECT_FALSE(fs::exists("/tmp/updater-absolute.xml"));
    int refused = 0;
    for (const auto& line : log.lines) {
        refused += line.message.find("refused file name") != std::string::npos;
    }
    // One log line for each refused name, the empty one included.
    EXPECT_EQ(refused, static_cast<int>(names.size()));
}

// The version check and the download may meet two states of the server (a rollback between
// them, a cache): what the download brings is installed only when it is above the stored one.
TEST_F(UpdaterScreen, ADownloadThatIsNotNewerThanTheInstalledCopyIsNeverInstalled) {
    // checked is the version in the first answer, downloaded the one in the second. With 2 stored,
    // a check that says 3 starts the download, but if that brings 1 or 2 the file must stay as it
    // is.
    struct Row {
        const char* name;
        int checked, downloaded;
        bool installs;
    };
    const Row rows[] = {
        {"older", 3, 1, false},
        {"the installed one", 3, 2, false},
        {"newer, as checked", 3, 3, true},
        {"newer still", 3, 4, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        spit(dir / "Missions.xml", updateXml(2));
        engine::Prefs::setInt("Missions_version", 2);
        // Hides the fixture's server on purpose. routeInTurn picks the answer by the path's hit
        // count, so on a shared server the second row would start at hit 2 and get only the last
        // answer.
        TestHttpServer server;
        server.routeInTurn("/m.xml", {{200, updateXml(row.checked), std::nullopt},
                                      {200, updateXml(row.downloaded), std::nullopt}});
        auto s = screen({"Missions"}, {server.url("/m.xml")});
        ASSERT_TRUE(runUntil([&] { return finished(s); }));
        // Proves that the check and the download each made a request and so saw their own answer.
        EXPECT_EQ(server.hits("/m.xml"), 2);
        const int version = row.installs ? row.downloaded : 2;
        EXPECT_EQ(slurp(dir / "Missions.xml"), updateXml(version));
        EXPECT_EQ(engine::Prefs::getInt("Missions_version", 0), version);
        // A download that is not newer ends like a failure and offers refresh, although the
        // installed copy is still usable.
        EXPECT_EQ(s->action, row.installs ? "next" : "refresh");
        EXPECT_FALSE(fs::exists(dir / "Missions.xml.part"));
    }
}

// A part file planted as a link to a file outside the data folder: the install replaces the
// link, never writes through it.
TEST_F(UpdaterScreen, APlantedPartFileLinkIsNeverFollowed) {
    // An update and a fresh install reach the write by different paths, so the link is planted for
    // both.
    for (bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "update" : "fresh install");
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path outside = dir.parent_path() / "outside.txt";
        spit(outside, "keep me");
        // The link sits at the exact name used for the temporary file, the target name plus
        // ".part". A write that simply opened that path would follow it and change outside.txt.
        fs::create_symlink(outside, dir / "Missions.xml.part");
        if (installed) {
            spit(dir / "Missions.xml", updateXml(1));
            engine::Prefs::setInt("Missions_version", 1);
        }
        server.route("/m.xml", {200, updateXml(2), std::nullopt});
        auto s = screen({"Missions"}, {server.url("/m.xml")});
        ASSERT_TRUE(runUntil([&] { return finished(s); }));
        EXPECT_EQ(s->action, "next");
        EXPECT_EQ(slurp(outside), "keep me");
        EXPECT_EQ(slurp(dir / "Missions.xml"), updateXml(2));
        // Reading a file follows links, so the contents alone would not show that the link itself
        // had been renamed into place.
        EXPECT_FALSE(fs::is_symlink(dir / "Missions.xml"));
        // symlink_status looks at the entry itself. A plain exists on the path follows the link
        // and would miss one whose target is gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "Missions.xml.part")));
        EXPECT_EQ(engine::Prefs::getInt("Missions_version", 0), 2);
    }
}

// Limits from a settings file that would switch them off (negative, huge, not finite, not a
// number) give the defaults with a warning: a body over the default 4 MiB is still refused.
TEST_F(UpdaterScreen, UnusableLimitSettingsFallBackToTheDefaults) {
    // Beside the data folder, not in it, because each row wipes the data folder.
    const fs::path assets = dir.parent_path() / "assets";
    fs::create_directories(assets);
    // The assets root is shared by the whole process and other tests read the bundled missions
    // through it, so it is put back at the end.
    const fs::path before = engine::Resources::assetsRoot();
    struct Row {
        const char* settings;
        int warnings;
    };
    // warnings is the number of unusable values in the row. The last row sets only maxBytes, so
    // the two missing timeouts take their defaults without a warning.
    const Row rows[] = {
        {R"("maxBytes": -1, "timeoutSeconds": -5, "connectTimeoutSeconds": 0)", 3},
        {R"("maxBytes": 1e300, "timeoutSeconds": 1e300, "connectTimeoutSeconds": 1e19)", 3},
        {R"("maxBytes": "lots", "timeoutSeconds": true, "connectTimeoutSeconds": [1])", 3},
        {R"("maxBytes": 18446744073709551615)", 1},
    };
    // Only slightly over the default limit of 4194304 bytes, yet a valid update otherwise, so it
    // would be installed if a row managed to raise or lift the limit.
    const std::string big = updateXml(5) + std::string((4u << 20) + 10, ' ');
    server.route("/big.xml", {200, big, std::nullopt});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.settings);
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Plain HTTP is allowed in each row because its refusal shows the same progress text as an
        // oversized body, and the test would then pass for the wrong reason.
        spit(assets / "settings.json",
             std::string(R"({"dataUpdate": {"allowPlainHttp": true, )") + row.settings + "}}");
        engine::Resources::setAssetsRoot(assets);
        // Must follow the change of root, so that the values read next come from the file just
        // written.
        GameSettings::reload();
        LogLines log;
        WebRequest::Limits limits = WebRequest::Limits::fromSettings();
        EXPECT_EQ(limits.maxBytes, 4u << 20);
        EXPECT_EQ(limits.timeoutMs, 20000);
        EXPECT_EQ(limits.connectTimeoutMs, 10000);
        // Counted before the screen is created, since the screen reads the same settings and could
        // add warnings of its own.
        EXPECT_EQ(log.count(engine::LogType::Warning), row.warnings);

        // Built by hand because screen() would overwrite the limits under test.
        StartUp* s = engine::GameObject::create("Updater")->addComponent<StartUp>();
        engine::Ref<StartUp> screen(s);  // its limits come from the settings file
        s->files = {"Missions"};
        s->url = {server.url("/big.xml")};
        ASSERT_TRUE(runUntil([&] { return finished(screen); }));
        EXPECT_EQ(s->progress, "1/1 Check your internet connection!");
        EXPECT_FALSE(fs::exists(dir / "Missions.xml"));
    }
    engine::Resources::setAssetsRoot(before);
    GameSettings::reload();
}

// The server has a valid answer ready, and the progress text is the same as for a network failure.
// The zero hits are what show that the request was refused before it was sent.
TEST_F(UpdaterScreen, PlainHttpIsRefusedUnlessTheSettingsAllowIt) {
    server.route("/m.xml", {200, updateXml(1), std::nullopt});
    auto s = screen({"Missions"}, {server.url("/m.xml")});
    s->limits.allowPlainHttp = false;
    ASSERT_TRUE(runUntil([&] { return finished(s); }));
    EXPECT_EQ(s->progress, "1/1 Check your internet connection!");
    EXPECT_EQ(server.totalHits(), 0);
}

// With no files to fetch, a single frame is enough to reach "next".
TEST_F(UpdaterScreen, NextLeavesForTheNextScene) {
    auto s = screen({}, {});
    s->nextScene = "MainMenuNew";
    engine::Engine::get().frame(1.f / 60.f);
    EXPECT_EQ(s->action, "next");
    s->BtnAction();
    // Gives the scene change asked for by the button a frame to take place before the active scene
    // is read.
    engine::Engine::get().frame(1.f / 60.f);
    ASSERT_TRUE(engine::SceneManager::getActiveScene());
    EXPECT_EQ(engine::SceneManager::getActiveScene()->name(), "MainMenuNew");
}

// A name under the reserved ".invalid" domain fails before any resolver is asked; others are
// asked as usual.
TEST_F(UpdaterScreen, ReservedInvalidNamesFailAtOnce) {
    WebRequest::Limits limits;
    limits.allowPlainHttp = true;
    // The match ignores case and a trailing dot, and covers the bare name "invalid" as well as
    // names below it.
    for (const char* url : {"https://data.fpsgame.invalid/update/Missions.xml",
                            "https://DATA.FPSGAME.INVALID./m.xml", "http://invalid/m.xml"}) {
        SCOPED_TRACE(url);
        WebRequest request(url, limits);
        // Already done when the constructor returns, with no poll() in between.
        EXPECT_TRUE(request.isDone());
        EXPECT_TRUE(request.failed());
        EXPECT_NE(request.error().find("no such host"), std::string::npos) << request.error();
    }
    // "invalid" matters only as the last label, so invalid.localhost has to go the usual way. How
    // these requests end is left open, except that the error must not be the one for reserved
    // names.
    for (const char* url : {"http://127.0.0.1:9/m.xml", "http://invalid.localhost:9/m.xml"}) {
        SCOPED_TRACE(url);
        WebRequest request(url, limits);
        EXPECT_FALSE(request.isDone());
        ASSERT_TRUE(runUntil([&] { return request.poll(); }));
        EXPECT_EQ(request.error().find("no such host"), std::string::npos) << request.error();
    }
}
