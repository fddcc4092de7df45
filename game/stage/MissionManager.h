#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

class LevelOrganiser;
class MissionOrganiser;

// Every mission's organisers in the gameplay scene, mission 1 first. Scene data only.
class MissionManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<MissionOrganiser>> missionOrganisersArray;

    static void bind(engine::ClassInfo<MissionManager>& c);
    // The organiser of mission `mission`, stage `stage` (both 1-based); null outside the lists.
    LevelOrganiser* organiserFor(int mission, int stage) const;
};
