#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Owner of the one host object that carries the on-demand singletons; it survives scene loads.
class SingletonManager {
public:
    SingletonManager() = delete;

    // The host, made again (named "-SingletonManager", kept across loads) when it is missing,
    // destroyed or being destroyed.
    static engine::GameObject* gameObject();

private:
    static engine::Ref<engine::GameObject> _gameObject;
};
