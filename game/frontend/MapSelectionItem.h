#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

class LevelSelectionItem;

// The stage buttons of one mission, in child order.
class MapSelectionItem : public engine::Behaviour {
public:
    int missionId = 1;
    std::vector<engine::Ref<LevelSelectionItem>> levelItemInMapArray;
    float duration = 0.15f;
    bool isInitialised = false;

    static void bind(engine::ClassInfo<MapSelectionItem>& c);

    void initialize();
    // Stages before `count` cleared, stage `count` the current one, the rest locked.
    void UnlockLevels(int count);
    void setAllLocked();
    void setAllUnLocked();
    // `id` is the stage number (button id - 1); ids outside the map are ignored.
    void SetAsSelected(int id);
    void SetAsNormal(int id);

protected:
    void awake() override;

private:
    void collect();
    LevelSelectionItem* item(int id) const;
};
