/*
 * Gives each test a freshly reset engine and in-memory preferences, plus helpers that build
 * objects and templates in code and step time by hand. Derived fixtures call this SetUp before
 * creating anything of their own, since it resets the engine their objects live in.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineTestSupport.h"

// Counts how often its object is shown and hidden.
class EnableCounter : public engine::Behaviour {
public:
    int enables = 0, disables = 0;
    static void bind(engine::ClassInfo<EnableCounter>&) {}
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
};

class PlayerCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::Prefs::openInMemory();
    }

    static engine::GameObject* make(const std::string& name, engine::Vec3 at = engine::Vec3(0),
                                    engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::create(name);
        if (parent) go->transform()->setParent(parent->transform(), false);
        // Placed after parenting, so `at` is a world position even when the parent is moved or
        // turned.
        go->transform()->setPosition(at);
        return go;
    }

    static engine::TemplateRef templateOf(const std::string& name, engine::Json components = {}) {
        auto t = std::make_shared<engine::Template>();
        t->path = t->name = name;
        engine::Json data{{"name", name}};
        // Left out, the argument is a null Json and the template data carries only its name, with
        // no "components" key.
        if (!components.is_null()) data["components"] = components;
        t->data = std::make_shared<const engine::Json>(data);
        return t;
    }

    static void frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine::Engine::get().frame(dt);
    }
};
