// Opens the window on a test scene: render_window_driver ASSETS SCENE SECONDS SCREENSHOT
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/render/Window.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiModule.h"

// Returns 2 for a wrong argument count, 1 when the window or the scene fails to open, and
// otherwise whatever run() returns.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: render_window_driver ASSETS SCENE SECONDS SCREENSHOT\n", stderr);
        return 2;
    }
    engine::Log::setEcho(true);
    engine::Resources::setAssetsRoot(argv[1]);
    engine::Graphics::install();
    engine::UiModule::install();
    // SECONDS goes through std::stof, so it has to begin with a number. The options are filled
    // before the Window is built from them.
    engine::WindowOptions options;
    options.seconds = std::stof(argv[3]);
    options.screenshot = argv[4];
    engine::Window window(options);
    if (!window.open()) return 1;
    if (!engine::SceneManager::loadNow(argv[2])) return 1;
    return window.run();
}
