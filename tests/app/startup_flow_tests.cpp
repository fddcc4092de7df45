// The game's own start-up, headless: the updater, the splash and the menu. Without a network
// the updater goes on at once; with an update served it installs it and the game plays it, at
// that start and the next ones.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/data/MissionReader.h"
#include "game/setup/GameSetup.h"
#include "tests/game/data/updater_test_server.h"
#include "tests/support/DataFolderSupport.h"

namespace fs = std::filesystem;
using engine::test::slurp;

namespace {

// Each scene the run loaded, with the unscaled game time it came at.
struct Loads {
    std::vector<std::pair<std::string, double>> scenes;
    int id = engine::SceneManager::sceneLoaded().subscribe(
        [this](engine::Scene* s) { scenes.emplace_back(s->name(), engine::Time::unscaledTime()); });
    ~Loads() { engine::SceneManager::sceneLoaded().unsubscribe(id); }
    std::string names() const {
        std::string out;
        for (const auto& [name, at] : scenes) out += (out.empty() ? "" : ", ") + name;
        return out;
    }
    double at(const std::string& name) const {
        for (const auto& [n, t] : scenes)
            if (n == name) return t;
        return -1;
    }
};

class StartUpFlow : public engine::test::GameRunTest {
protected:
    // The shipped assets with a settings file of the test's own: every other entry is a link
    // to the shipped one, so the scenes are the shipped scenes.
    fs::path assetsWithSettings(const std::string& settings) {
        const fs::path dir = scratch.path() / "assets";
        fs::create_directories(dir);
        for (const auto& entry : fs::directory_iterator(GAME_ASSETS_DIR)) {
            if (entry.path().filename() != "settings.json")
                fs::create_symlink(entry.path(), dir / entry.path().filename());
        }
        std::ofstream(dir / "settings.json") << settings;
        return dir;
    }

    // A headless run does not wait in real time: a served file gets frames enough to arrive.
    int play(std::vector<std::string> args, const char* seconds = "2") {
        args.insert(args.end(), {"--headless", "--seconds", seconds, "--data-dir", data.string()});
        Options o = parseOptions(args);
        EXPECT_EQ(o.error, "");
        testing::internal::CaptureStdout();
        int code = runGame(o);
        testing::internal::GetCapturedStdout();
        return code;
    }

    fs::path data = scratch.path() / "data";
};

TEST_F(StartUpFlow, WithoutANetworkTheUpdaterGoesOnAtOnceAndTheMenuOpens) {
    // Nothing listens on this port: the connection is refused.
    const std::string refused = R"({"dataUpdate": {"allowPlainHttp": true, )"
                                R"("files": {"Missions": "http://127.0.0.1:9/m.xml"}}})";
    struct Row {
        const char* name;
        std::string settings;  // empty: the shipped file
    };
    const Row rows[] = {{"the shipped addresses", ""}, {"a refused connection", refused}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::Engine::reset();
        engine::Prefs::close();
        fs::remove_all(scratch.path());
        fs::create_directories(scratch.path());
        std::vector<std::string> args;
        if (!row.settings.empty()) args = {"--assets", assetsWithSettings(row.settings).string()};
        Loads loads;
        ASSERT_EQ(play(args), 0);
        EXPECT_EQ(loads.names(), "Updater, Splash, MainMenuNew");
        // The splash follows within a tenth of a second: nothing a player waits for.
        EXPECT_GE(loads.at("Splash"), 0);
        EXPECT_LT(loads.at("Splash"), 0.1);
        EXPECT_FALSE(fs::exists(data / "Missions.xml"));
        // The bundled missions are read once.
        EXPECT_EQ(Singleton<MissionReader>::Instance()->missionsList.size(), 5u);
    }
}

TEST_F(StartUpFlow, AServedUpdateIsInstalledAndItsMissionsArePlayed) {
    const fs::path shippedFile = fs::path(GAME_ASSETS_DIR) / "resources/MissionsMeta/Missions.json";
    std::string missions = slurp(shippedFile);
    const std::string shipped =
        "Retake the airfield from the militia before their reinforcements land.";
    const auto at = missions.find(shipped);
    ASSERT_NE(at, std::string::npos);
    missions.replace(at, shipped.size(), "Hold the airfield until dawn.");
    const std::string body =
        "<?xml version=\"1.0\"?>\n<update><version>7</version><missions><![CDATA[" + missions +
        "]]></missions></update>\n";
    updatertest::TestHttpServer server;
    server.route("/Missions.xml", {200, body, std::nullopt});
    const fs::path assets =
        assetsWithSettings(R"({"dataUpdate": {"allowPlainHttp": true, "files": {"Missions": ")" +
                           server.url("/Missions.xml") + "\"}}}");

    Loads loads;
    ASSERT_EQ(play({"--assets", assets.string()}, "20"), 0);
    EXPECT_EQ(loads.names(), "Updater, Splash, MainMenuNew");
    EXPECT_EQ(server.hits("/Missions.xml"), 1);
    EXPECT_EQ(slurp(data / "Missions.xml"), body);
    EXPECT_EQ(engine::Prefs::getInt("Missions_version", 0), 7);
    MissionReader* reader = Singleton<MissionReader>::Instance();
    ASSERT_EQ(reader->missionsList.size(), 5u);  // the update's, not the bundled file behind it
    EXPECT_EQ(reader->getMissionWithIndex(1)->missionBriefings, "Hold the airfield until dawn.");

    // The next starts keep it: with nothing newer served, and with the server gone wrong.
    for (int status : {200, 500}) {
        SCOPED_TRACE(status);
        engine::Engine::reset();
        engine::Prefs::close();
        server.route("/Missions.xml", {status, status == 200 ? body : "oops", std::nullopt});
        Loads again;
        ASSERT_EQ(play({"--assets", assets.string()}, "20"), 0);
        EXPECT_EQ(again.names(), "Updater, Splash, MainMenuNew");
        EXPECT_EQ(slurp(data / "Missions.xml"), body);
        reader = Singleton<MissionReader>::Instance();
        ASSERT_EQ(reader->missionsList.size(), 5u);
        EXPECT_EQ(reader->getMissionWithIndex(1)->missionBriefings,
                  "Hold the airfield until dawn.");
    }
    EXPECT_EQ(server.hits("/Missions.xml"), 3);  // one check a start; nothing newer to fetch
}

// A server that takes the connection and never answers: the transfer stays on its way.
class SilentServer {
public:
    SilentServer() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            ::listen(fd, 4) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len))
            throw std::runtime_error("silent server");
        port = ntohs(addr.sin_port);
    }
    ~SilentServer() { ::close(fd); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    int fd = -1;
    int port = 0;
};

TEST_F(StartUpFlow, WhileAnUpdateComesTheScreenSaysSoInThePlayersLanguageAndBackQuits) {
    SilentServer server;
    engine::Resources::setAssetsRoot(assetsWithSettings(
        R"({"dataUpdate": {"allowPlainHttp": true, "files": {"Missions": "http://127.0.0.1:)" +
        std::to_string(server.port) + "/m.xml\"}}}"));
    engine::Prefs::openInMemory();
    setupGame();
    engine::Prefs::setString("Language", "French");
    ASSERT_TRUE(engine::SceneManager::loadNow("Updater"));
    auto label = [](const char* path) {
        auto* go = engine::GameObject::find(path);
        auto* t = go ? go->getComponent<engine::Text>() : nullptr;
        return t ? t->text() : std::string("<no label at ") + path + ">";
    };
    for (int i = 0; i < 30; ++i) engine::Engine::get().frame(1.f / 60);
    EXPECT_EQ(engine::SceneManager::getActiveScene()->name(), "Updater");
    EXPECT_EQ(label("UpdaterCanvas/Title"), "Recherche de mises à jour");
    EXPECT_EQ(label("UpdaterCanvas/Progress"), "1/1 Installation de la mise à jour 0%");
    EXPECT_FALSE(engine::Platform::quitRequested());

    engine::Input::setKeyDown(engine::KeyCode::Escape);
    engine::Engine::get().frame(1.f / 60);
    EXPECT_FALSE(engine::Platform::quitRequested());  // on release, as the back key does
    engine::Input::setKeyUp(engine::KeyCode::Escape);
    engine::Engine::get().frame(1.f / 60);
    EXPECT_TRUE(engine::Platform::quitRequested());
}

}  // namespace
