/*
 * Builds the name-to-address map anew on each call, so callers own their copy.
 */
#include "game/data/URLManager.h"

#include "game/data/GameSettings.h"

std::map<std::string, std::string> URLManager::urlDictionary() {
    return {
        {GameMetaParam, GameSettings::getString("dataUpdate", "missionFileUrl")},
        {"StoreMeta", "Error Two"},
    };
}
