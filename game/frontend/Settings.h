#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "game/frontend/ScreenResolution.h"
#include "game/weapons/CustomInput.h"

// Desk settings from the starting kit: key bindings, a resolution list and the master volume,
// applied when the scene starts.
class Settings : public engine::Behaviour {
public:
    CustomInput customInput;
    std::vector<ScreenResolution> resolutions;
    int startIndex = 0;
    float volume = 0.3f;
    ScreenResolution currentResolution;

    static void bind(engine::ClassInfo<Settings>& c);

    void SetResolution(int index, bool fs);
    std::string GetResolutionInString(const ScreenResolution& input) const;

protected:
    void start() override;
};
