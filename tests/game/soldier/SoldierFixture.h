/*
 * Provides the shared scene for the soldier tests: a fresh engine with in-memory preferences,
 * physics and audio, a floor, and a soldier built on request. A test calls makeSoldier, sets
 * fields on the sleeping soldier, calls wake and then advances time with run or frame. Sounds are
 * checked through the null audio backend, which counts starts by clip name.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "game/player/playercontroller.h"
#include "game/player/playerrotate.h"
#include "game/weapons/weaponselector.h"

// A soldier standing on a flat floor, built asleep so its fields are set before it wakes.
class SoldierTest : public ::testing::Test {
protected:
    static constexpr int kSoldierLayer = 8;
    static constexpr float kDt = 0.02f;

    // The reset must come first, as it would undo the installs. Tests that loop over cases call
    // this again to get a clean scene for each.
    void SetUp() override {
        engine::Engine::reset();
        engine::Prefs::openInMemory();
        engine::Physics::install();
        engine::AudioSystem::install();
        engine::Random::seed(7);
        // Centred at -0.5 and 1 thick, so the top of the floor is at y = 0.
        box("Floor", {0, -0.5f, 0}, {100, 1, 100});
    }

    engine::GameObject* box(const char* name, engine::Vec3 centre, engine::Vec3 size) {
        engine::GameObject* go = engine::GameObject::create(name);
        go->transform()->setPosition(centre);
        go->addComponent<engine::BoxCollider>()->setSize(size);
        return go;
    }

    // A ceiling whose underside is `height` above the floor, over the soldier.
    void ceiling(float height) { box("Ceiling", {0, height + 0.5f, 0}, {4, 1, 4}); }

    static engine::AudioClipRef clip(const char* name, float length = 0.5f) {
        return engine::AudioClip::create(name, length);
    }

    // Leaves the soldier asleep, 0.1 above the floor by default. The selector pointer is assigned
    // only when withSelector is true.
    playercontroller* makeSoldier(engine::Vec3 at = {0, 0.1f, 0}, bool withSelector = true) {
        engine::GameObject* go = engine::GameObject::create("playerController");
        go->setActive(false);
        go->setLayer(kSoldierLayer);
        go->transform()->setPosition(at);
        auto* cc = go->addComponent<engine::CharacterController>();
        // Raises the capsule by 1, half its height of 2, so the object's origin is at the
        // soldier's feet.
        cc->setCenter({0, 1, 0});
        go->addComponent<playerrotate>();
        if (withSelector) selector = go->addComponent<weaponselector>();
        // Two separate sources let a test keep the step loop busy and still count one-shots such
        // as hurt sounds.
        steps = go->addComponent<engine::AudioSource>();
        oneShots = go->addComponent<engine::AudioSource>();
        steps->setPlayOnAwake(false);
        oneShots->setPlayOnAwake(false);
        soldier = go->addComponent<playercontroller>();
        soldier->myAudioSource = steps;
        soldier->myAudioSource2 = oneShots;
        // Sets every bit except 8, so queries using this mask skip the soldier's own layer.
        soldier->mask = ~(1 << kSoldierLayer);
        return soldier;
    }

    void wake() { soldier->gameObject()->setActive(true); }
    void run(float seconds) { engine::Engine::get().run(seconds, kDt); }
    void frame() { engine::Engine::get().frame(kDt); }

    // Counts by name, so clips that a test wants to tell apart need different names.
    static int started(const engine::AudioClipRef& c) {
        return engine::AudioSystem::nullBackend()->count(engine::NullAudioBackend::Kind::Start,
                                                         c->name());
    }

    playercontroller* soldier = nullptr;
    weaponselector* selector = nullptr;
    engine::AudioSource* steps = nullptr;
    engine::AudioSource* oneShots = nullptr;
};
