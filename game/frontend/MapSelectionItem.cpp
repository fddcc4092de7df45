/*
 * Keeps the stage buttons of one mission as a list and sets their cleared, open or locked state.
 * Initializing gathers the buttons from the children and gives each the mission number.
 * UnlockLevels does this itself, so it may be called before awake, while the two set-all methods
 * gather only when the list is empty. Stage numbers start at 1 and list indexes at 0, and item()
 * converts between them.
 */
#include "game/frontend/MapSelectionItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/RefField.h"
#include "game/frontend/LevelSelectionItem.h"

void MapSelectionItem::bind(engine::ClassInfo<MapSelectionItem>& c) {
    c.field("missionId", &MapSelectionItem::missionId)
        .field("levelItemInMapArray", &MapSelectionItem::levelItemInMapArray)
        .field("duration", &MapSelectionItem::duration)
        .method("initialize", &MapSelectionItem::initialize)
        .method("UnlockLevels", &MapSelectionItem::UnlockLevels)
        .method("setAllLocked", &MapSelectionItem::setAllLocked)
        .method("setAllUnLocked", &MapSelectionItem::setAllUnLocked)
        .method("SetAsSelected", &MapSelectionItem::SetAsSelected)
        .method("SetAsNormal", &MapSelectionItem::SetAsNormal);
}

void MapSelectionItem::awake() {
    // UnlockLevels may already have initialized the map, in which case the list is not built
    // again.
    if (!isInitialised) initialize();
}

void MapSelectionItem::collect() {
    // Clearing first makes repeated gathering harmless, since initialize can run many times and
    // would otherwise list each button twice.
    levelItemInMapArray.clear();
    for (LevelSelectionItem* item : gameObject()->getComponentsInChildren<LevelSelectionItem>(true))
        levelItemInMapArray.emplace_back(item);
}

void MapSelectionItem::initialize() {
    collect();
    for (auto& item : levelItemInMapArray) {
        if (item) item->missionNumber = missionId;
    }
    isInitialised = true;
}

void MapSelectionItem::UnlockLevels(int count) {
    initialize();
    for (size_t i = 0; i < levelItemInMapArray.size(); ++i) {
        LevelSelectionItem* item = levelItemInMapArray[i].get();
        if (!item) continue;
        int n = int(i);
        // With count 3 and five buttons, indexes 0 and 1 are cleared, index 2 is unlocked, and 3
        // and 4 are locked. A count of 0 locks the whole map, and a count above the number of
        // buttons clears them all.
        if (n < count - 1) {
            item->ClearedLevel();
        } else if (n == count - 1) {
            item->UnlockLevel();
        } else {
            item->LockLevel();
        }
    }
}

void MapSelectionItem::setAllLocked() {
    // This path gathers the buttons without setting their missionNumber, which is left to
    // initialize.
    if (levelItemInMapArray.empty()) collect();
    for (auto& item : levelItemInMapArray) {
        if (item) item->LockLevel();
    }
}

void MapSelectionItem::setAllUnLocked() {
    if (levelItemInMapArray.empty()) collect();
    for (auto& item : levelItemInMapArray) {
        if (item) item->UnlockLevel();
    }
}

LevelSelectionItem* MapSelectionItem::item(int id) const {
    // Stage 1 maps to index 0. The result is also null for an empty slot, so callers must test it.
    if (id < 1 || id > int(levelItemInMapArray.size())) return nullptr;
    return levelItemInMapArray[size_t(id - 1)].get();
}

void MapSelectionItem::SetAsSelected(int id) {
    if (LevelSelectionItem* i = item(id)) i->SetAsSelected();
}

void MapSelectionItem::SetAsNormal(int id) {
    if (LevelSelectionItem* i = item(id)) i->SetAsNormal();
}
