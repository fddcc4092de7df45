/*
 * Publishes the first loader through the GameController and answers 1-based mission lookups with
 * pointers into its own list.
 */
#include "game/data/GameDataLoader.h"

#include "game/data/GameController.h"
#include "game/data/ManagerLifetime.h"

void VxGameDataLoaderInspector::bind(engine::ClassInfo<VxGameDataLoaderInspector>& c) {
    c.field("mission", &VxGameDataLoaderInspector::mission);
}

void VxGameDataLoaderInspector::awake() {
    // A duplicate must leave here, or it would replace the controller's pointer to the kept
    // loader.
    if (!ManagerLifetime::keepFirst(isCreated, this)) return;
    GameController::Instance()->vxGameDataLoader = this;
}

MissionsFromInspector* VxGameDataLoaderInspector::GetMissionWithIndex(int mId) {
    if (mId < 1 || mId > int(mission.size())) return nullptr;
    return &mission[size_t(mId - 1)];
}
