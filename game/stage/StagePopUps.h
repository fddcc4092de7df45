#pragma once
#include <string>

// What the stage asks of the scene's popup manager: a popup in one of its bars ("SmallPopUp",
// "MediumPopUp", "LargePopUp") that hides itself after `screenStayTime` seconds (0: stays).
class StagePopUps {
public:
    virtual ~StagePopUps() = default;

    virtual void ShowPopUp(const std::string& name, const std::string& title,
                           const std::string& description, float screenStayTime) = 0;
};
