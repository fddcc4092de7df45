#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "game/data/GameController.h"
#include "game/stage/GameSceneController.h"

// A stage in play (its controller asleep on a hidden object: only its flags are read) and the
// HUD's drag area held. Touch positions are pixels from the bottom left.
class TouchLookTest : public ::testing::Test {
protected:
    static constexpr float kDt = 0.02f;

    void SetUp() override {
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        engine::Screen::setSize(1280, 720);
        engine::GameObject* host = engine::GameObject::create("Stage");
        host->setActive(false);
        stage = host->addComponent<GameSceneController>();
        stage->isGameStarted = true;
        GameController::Instance()->gameSceneController = stage;
        GameController::Instance()->canTouch = true;
    }

    template <class T>
    T* rig(float sensitivity = 10) {
        T* look = engine::GameObject::create("Rig")->addComponent<T>();
        look->sensitivityX = sensitivity;
        frame();  // start: rest pose taken
        return look;
    }

    void frame() { engine::Engine::get().frame(kDt); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static void begin(int finger, float x, float y) { engine::Input::beginTouch(finger, {x, y}); }
    static void move(int finger, float x, float y) { engine::Input::moveTouch(finger, {x, y}); }
    static void end(int finger, float x, float y) { engine::Input::endTouch(finger, {x, y}); }

    GameSceneController* stage = nullptr;
};
