// Every component class the game registers reaches a player: a shipped scene or template places
// it, or the game makes it on its way from the splash through the menu into a stage, or
// docs/content.md names it under "Classes no shipped scene places" with the reason. That list
// stays short, and names nothing that is placed after all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldIO.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/l10n/Localization.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "game/data/GameController.h"
#include "game/setup/GameSetup.h"

namespace {

namespace fs = std::filesystem;
constexpr float kDt = 1.0f / 30;

std::set<std::string> registered() {
    std::set<std::string> out;
    for (const engine::ClassData* c : engine::ClassRegistry::all()) out.insert(c->name);
    return out;
}

// The component types every shipped scene and template names.
void collectTypes(const engine::Json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        auto comps = j.find("components");
        if (comps != j.end() && comps->is_array()) {
            for (const auto& c : *comps) {
                if (c.is_object() && c.contains("type") && c["type"].is_string())
                    out.insert(c["type"].get<std::string>());
            }
        }
        for (const auto& [k, v] : j.items()) collectTypes(v, out);
    } else if (j.is_array()) {
        for (const auto& v : j) collectTypes(v, out);
    }
}

std::set<std::string> shippedTypes() {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(GAME_ASSETS_DIR)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        engine::Json j = engine::Json::parse(in, nullptr, false);
        if (!j.is_discarded()) collectTypes(j, out);
    }
    return out;
}

void collectLive(std::set<std::string>& out) {
    for (engine::Component* c : engine::findObjectsOfType<engine::Component>())
        out.insert(c->classData().name);
}

void runCollecting(float seconds, std::set<std::string>& out) {
    for (int i = 0; i < int(seconds / kDt); ++i) {
        engine::Engine::get().frame(kDt);
        if (i % 10 == 0) collectLive(out);
    }
}

// "- `Name`: reason" lines of the section, by name.
std::map<std::string, std::string> listedInDocs() {
    std::ifstream in(fs::path(GAME_ASSETS_DIR) / ".." / "docs" / "content.md");
    std::map<std::string, std::string> out;
    std::string line;
    bool inSection = false;
    const std::regex entry(R"(^- `([A-Za-z0-9_]+)`: (.+)$)");
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) inSection = line == "## Classes no shipped scene places";
        std::smatch m;
        if (inSection && std::regex_match(line, m, entry)) out[m[1]] = m[2];
    }
    return out;
}

TEST(ClassPlacement, EveryGameClassIsPlacedMadeInPlayOrListedWithItsReason) {
    engine::Engine::reset();
    engine::Prefs::openInMemory();
    engine::Screen::setSize(1280, 720);
    engine::Resources::setAssetsRoot(GAME_ASSETS_DIR);
    // The engine's own classes first: what the game adds beyond them is the game's.
    engine::SceneManager::install();
    engine::Input::install();
    engine::Physics::install();
    engine::NavMesh::install();
    engine::AnimationSystem::install();
    engine::AudioSystem::install();
    engine::TweenManager::install();
    engine::UiModule::install();
    engine::Localization::install();
    engine::Graphics::install();
    engine::Platform::install();
    const std::set<std::string> engineClasses = registered();
    setupGame();
    std::set<std::string> game;
    for (const std::string& n : registered())
        if (!engineClasses.count(n)) game.insert(n);
    ASSERT_GT(game.size(), 200u);

    const std::set<std::string> placed = shippedTypes();
    // From the splash into the menu, then into the first stage and past its intro.
    std::set<std::string> made;
    ASSERT_TRUE(engine::SceneManager::loadNow("Splash"));
    runCollecting(8, made);
    GameController::Instance()->SelectedMission = 1;
    GameController::Instance()->SelectedLevel = 1;
    ASSERT_TRUE(engine::SceneManager::loadNow("GamePlayNewFPS"));
    runCollecting(14, made);

    // An abstract base reaches a player through every subclass that does.
    std::set<std::string> reached = placed;
    reached.insert(made.begin(), made.end());
    for (const std::string& n : std::set<std::string>(reached)) {
        if (const engine::ClassData* c = engine::ClassRegistry::find(n))
            reached.insert(c->bases.begin(), c->bases.end());
    }

    const auto listed = listedInDocs();
    std::vector<std::string> missing;
    for (const std::string& n : game) {
        if (!reached.count(n) && !listed.count(n)) missing.push_back(n);
    }
    std::string names;
    for (const std::string& n : missing) names += " " + n;
    EXPECT_TRUE(missing.empty()) << missing.size() << " classes reach no player:" << names;
    for (const auto& [name, reason] : listed) {
        EXPECT_TRUE(game.count(name)) << name << " is listed but not a class of the game";
        EXPECT_FALSE(reached.count(name)) << name << " is listed but the game places or makes it";
        EXPECT_GE(reason.size(), 10u) << name << " has no reason given";
    }
    EXPECT_LE(listed.size(), 40u);
    engine::Engine::reset();
    engine::Prefs::close();
}

}  // namespace
