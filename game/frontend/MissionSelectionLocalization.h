#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// The older mission-selection scene's router; it makes the stored language current when made.
class MissionSelectionLocalization : public engine::Behaviour {
public:
    static void bind(engine::ClassInfo<MissionSelectionLocalization>& c);

    void MissionSelectionFunction(std::string value);

protected:
    void awake() override;
};
