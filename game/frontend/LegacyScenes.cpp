/*
 * Loads a scene only if its name exactly matches an entry of the caller's list, which is read up
 * to its null terminator.
 */
#include "game/frontend/LegacyScenes.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

bool LegacyScenes::loadIfAmong(const std::string& value, const char* const* allowed,
                               const char* caller) {
    for (const char* const* name = allowed; *name; ++name) {
        if (value != *name) continue;
        engine::Log::info(std::string(caller) + " :: loading scene : " + value);
        engine::SceneManager::loadScene(value);
        return true;
    }
    return false;
}
