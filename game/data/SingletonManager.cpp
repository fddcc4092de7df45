/*
 * Finds or makes the persistent host object, so components added to it outlive the scene they were
 * made in.
 */
#include "game/data/SingletonManager.h"

engine::Ref<engine::GameObject> SingletonManager::_gameObject;

engine::GameObject* SingletonManager::gameObject() {
    engine::GameObject* host = _gameObject.get();
    if (host && !host->destroying()) return host;
    host = engine::GameObject::create("-SingletonManager");
    engine::dontDestroyOnLoad(host);
    _gameObject = host;
    return host;
}
