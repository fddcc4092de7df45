#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"

// A fresh world with a 1280 x 720 screen and one screen-space canvas, and helpers to put
// rectangles on it. Canvas units are pixels unless a test changes the scale.
class UiTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Engine::reset();
        engine::UiModule::install();
        engine::Screen::setSize(1280, 720);
        canvasObject = engine::GameObject::create("Canvas");
        canvas = canvasObject->addComponent<engine::Canvas>();
        if (logId) engine::Log::removeListener(logId);  // SetUp again inside a table test
        warnings.clear();
        logId = engine::Log::addListener([this](const engine::LogEntry& e) {
            if (e.type != engine::LogType::Log) warnings.push_back(e.message);
        });
    }
    void TearDown() override { engine::Log::removeListener(logId); }

    // A rectangle of `size` whose centre sits `pos` from the parent's centre.
    engine::GameObject* box(const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::create(name);
        go->transform()->setParent((parent ? parent : canvasObject)->transform(), false);
        auto* rt = go->addComponent<engine::RectTransform>();
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(pos);
        return go;
    }
    // A box with an image, hit-testable.
    engine::GameObject* panel(const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                              engine::GameObject* parent = nullptr) {
        engine::GameObject* go = box(name, pos, size, parent);
        go->addComponent<engine::Image>();
        return go;
    }
    engine::Button* button(const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                           engine::GameObject* parent = nullptr) {
        return panel(name, pos, size, parent)->addComponent<engine::Button>();
    }
    // Screen point of a position relative to the screen centre.
    static engine::Vec2 fromCentre(engine::Vec2 p) { return engine::Vec2(640, 360) + p; }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Engine::get().frame(1.f / 60);
    }

    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    std::vector<std::string> warnings;
    int logId = 0;
};
