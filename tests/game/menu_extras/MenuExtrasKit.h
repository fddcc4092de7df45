/*
 * Gives each test a freshly reset engine with a 1280 x 720 screen and in-memory preferences, then
 * offers small builders for canvases, UI objects and list item templates. Time moves only when a
 * test calls frames, so results do not depend on the speed of the machine.
 */
#pragma once
// A clean world with the UI, input, audio and preferences for the menu extras' tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "game/frontend/FrontendTypes.h"
#include "tests/support/EngineTestSupport.h"

namespace extras {

constexpr float kFrame = 1.f / 60.f;

class ExtrasTest : public ::testing::Test {
protected:
    // The reset comes first, so that the modules are installed into the new engine and not thrown
    // away with the old one. Preferences kept in memory cannot carry a value over to a later run.
    void SetUp() override {
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        engine::Screen::setSize(1280, 720);
        engine::UiModule::install();
        engine::Input::install();
        engine::AudioSystem::install();
        engine::TweenManager::install();
        registerMenuExtrasTypes();
    }

    // Steps the whole engine by a fixed time: 60 calls at the default step make one second.
    static void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine::Engine::get().frame(dt);
    }
    // A root screen-space canvas of 1280 x 720.
    static engine::GameObject* canvas() {
        // The canvas takes its size from the screen set in SetUp.
        engine::GameObject* go = engine::GameObject::create("Canvas");
        go->addComponent<engine::Canvas>();
        return go;
    }
    // A UI object under `parent` with a rectangle.
    static engine::GameObject* uiChild(engine::GameObject* parent, const std::string& name,
                                       engine::Vec2 size = engine::Vec2(100, 100)) {
        engine::GameObject* go = engine::GameObject::create(name);
        go->transform()->setParent(parent->transform(), false);
        go->addComponent<engine::RectTransform>()->setSizeDelta(size);
        return go;
    }
    // A template of one list item with a rectangle of `size`.
    static engine::TemplateRef itemTemplate(engine::Vec2 size) {
        auto t = std::make_shared<engine::Template>();
        t->path = "Tests/Item";
        t->name = "Item";
        // Written in the same shape as scene data: a size of 200 by 40 becomes a sizeDelta array
        // holding 200 and 40.
        t->data = std::make_shared<const engine::Json>(engine::Json{
            {"name", "Item"},
            {"components",
             engine::Json::array(
                 {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {size.x, size.y}}}}}})}});
        return t;
    }
};

}  // namespace extras
