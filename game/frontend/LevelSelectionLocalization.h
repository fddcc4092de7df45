#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"

// The older stage-selection scene's router; it makes the stored language current on its start.
class LevelSelectionLocalization : public engine::Behaviour {
public:
    static void bind(engine::ClassInfo<LevelSelectionLocalization>& c);

    void LevelSelectionFunction(std::string value);

protected:
    void start() override;
};
