// What the frame benchmarks share: an unpaced window, a HUD of thirty icons and ten labels
// drawn over the scene, and the timed loop of frames.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Window.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/setup/GameSetup.h"

namespace benchscene {

// Null, with the benchmark skipped and the reason said, when there is no window to draw in.
inline std::unique_ptr<engine::Window> openWindow(benchmark::State& state) {
    if (!engine::Window::displayAvailable()) {
        state.SkipWithError("no display: run under xvfb-run");
        return nullptr;
    }
    engine::WindowOptions options;
    options.paced = false;
    auto window = std::make_unique<engine::Window>(options);
    if (!window->open()) {
        state.SkipWithError("the window did not open");
        return nullptr;
    }
    return window;
}

// The window with the game's classes, an in-memory store and the shipped assets.
inline std::unique_ptr<engine::Window> openGameWindow(benchmark::State& state) {
    auto window = openWindow(state);
    if (!window) return nullptr;
    engine::Prefs::openInMemory();
    engine::Resources::setAssetsRoot(GAME_ASSETS_DIR);
    setupGame();
    return window;
}

inline engine::RectTransform* hudRect(engine::GameObject* canvas, const char* name,
                                      engine::Vec2 pos, engine::Vec2 size) {
    engine::GameObject* go = engine::GameObject::create(name);
    go->transform()->setParent(canvas->transform(), false);
    auto* rt = go->addComponent<engine::RectTransform>();
    rt->setAnchors({0, 0}, {0, 0});
    rt->setPivot({0, 0});
    rt->setAnchoredPosition(pos);
    rt->setSizeDelta(size);
    return rt;
}

inline void hud() {
    constexpr int kImages = 30;
    constexpr int kTexts = 10;
    engine::GameObject* canvas = engine::GameObject::create("HUD");
    canvas->addComponent<engine::Canvas>();
    for (int i = 0; i < kImages; ++i) {
        hudRect(canvas, "Icon", {float(i % 10) * 60 + 20, float(i / 10) * 60 + 20}, {50, 50});
        auto* img = canvas->transform()->child(i)->gameObject()->addComponent<engine::Image>();
        img->setColor({1, 1, 1, 0.6f});
    }
    for (int i = 0; i < kTexts; ++i) {
        hudRect(canvas, "Label", {700, float(i) * 40 + 300}, {500, 36});
        auto* t =
            canvas->transform()->child(kImages + i)->gameObject()->addComponent<engine::Text>();
        t->setText("Ammo 30 / 120   Score " + std::to_string(1000 * i));
        t->setFontSize(28);
    }
}

// Frames drawn as fast as they go while the benchmark times them, counted as fps.
inline void timeFrames(benchmark::State& state, engine::Window& window) {
    for (auto _ : state) {
        if (!window.frame()) break;
    }
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace benchscene
