#pragma once
#include <vector>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "engine/core/Transform.h"

// Where the player may be placed in a location, and the paths that carry the player or the
// cut-scene character (objects carrying waypoint paths).
struct PlayerLevelMeta {
    std::vector<engine::Ref<engine::Transform>> startPositions;
    std::vector<engine::Ref<engine::Transform>> endPositions;
    std::vector<engine::Ref<engine::GameObject>> path;

    // One of the start positions at random; the argument does not select. Null when empty.
    engine::Transform* GetStartPositionOnIndex(int index) const;
    // Entry i (0-based); null outside the list.
    engine::Transform* GetEndPositionOnIndex(int i) const;
    engine::GameObject* GetPathOnIndex(int i) const;

    static void fields(engine::RecordInfo<PlayerLevelMeta>& r) {
        r.field("startPositions", &PlayerLevelMeta::startPositions)
            .field("endPositions", &PlayerLevelMeta::endPositions)
            .field("path", &PlayerLevelMeta::path);
    }
};
