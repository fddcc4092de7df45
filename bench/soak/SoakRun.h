#pragma once
// Long headless play: the game from its splash with the autoplay bot, on the manual clock at 60
// frames a second, its resident memory read once a minute of game time. Shared by the soak
// benchmark (an hour) and the soak test the suite runs (a few minutes).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/AutoPlay.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/setup/GameSetup.h"

namespace soak {

// Resident memory of this process in MB (0 where /proc is not there).
inline double residentMb() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    int n = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return n == 2 ? double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

struct Result {
    std::vector<double> mbByMinute;  // [0] after the first minute
    int stageLoads = 0;
    double growthMb() const {  // the most above the first minute's figure
        double most = 0;
        for (double mb : mbByMinute) most = std::max(most, mb - mbByMinute.front());
        return most;
    }
};

// Plays `minutes` of game time. The store lives in `dataDir`, as a player's would.
inline Result play(int minutes, const std::filesystem::path& dataDir,
                   const std::function<void(int minute, double mb)>& each = {}) {
    engine::Engine::reset();
    engine::Screen::setSize(1280, 720);
    engine::Resources::setAssetsRoot(GAME_ASSETS_DIR);
    engine::DataFolder::set(dataDir);
    engine::Prefs::open({});
    setupGame();
    engine::Random::seed(7);
    AutoPlay::install({1, 1});
    Result r;
    int loads = engine::SceneManager::sceneLoaded().subscribe([&r](engine::Scene* s) {
        if (s->name() == "GamePlayNewFPS") ++r.stageLoads;
    });
    engine::SceneManager::loadNow("Splash");
    constexpr int kFramesPerMinute = 60 * 60;
    for (int minute = 1; minute <= minutes; ++minute) {
        for (int i = 0; i < kFramesPerMinute; ++i) engine::Engine::get().frame(1.f / 60.f);
        r.mbByMinute.push_back(residentMb());
        if (each) each(minute, r.mbByMinute.back());
    }
    engine::SceneManager::sceneLoaded().unsubscribe(loads);
    engine::Engine::reset();
    engine::Prefs::close();
    engine::DataFolder::set({});
    return r;
}

}  // namespace soak
