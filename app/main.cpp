// The game: a window when a display is there (and the window is built), headless otherwise.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/DataFolder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr const char* kFirstScene = "Splash";
constexpr float kHeadlessStep = 1.f / 60.f;

int runHeadless(const Options& o) {
    float seconds = o.seconds.value_or(10.f);
    engine::Engine::get().run(seconds, kHeadlessStep);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (o.help) {
        std::fputs(usage(), stdout);
        return 0;
    }
    if (!o.error.empty()) {
        std::fprintf(stderr, "game: %s\n%s", o.error.c_str(), usage());
        return 2;
    }
    engine::Log::setEcho(o.verbose || engine::Log::echo());
    if (o.seed) engine::Random::seed(*o.seed);
    if (!o.assetsDir.empty()) engine::Resources::setAssetsRoot(o.assetsDir);
    if (!o.dataDir.empty()) engine::DataFolder::set(o.dataDir);

    std::string scene = o.scene.empty() ? kFirstScene : o.scene;
    if (!engine::SceneManager::loadNow(scene)) {
        std::fprintf(stderr, "game: cannot load scene %s\n", scene.c_str());
        return 1;
    }
    return runHeadless(o);
}
