#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The HUD's message bar: a timed message, or one that pauses the stage until it is tapped and
// then tells the object that asked for it ("EventreceiverCB").
class RunTimePopHandler : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    std::vector<std::string> winStrings;
    engine::Ref<engine::GameObject> btn;
    engine::Ref<engine::GameObject> sendingObj;  // waiting for the tap
    engine::Ref<engine::RectTransform> topBar;

    static void bind(engine::ClassInfo<RunTimePopHandler>& c);
    void showPopUp(int popUpId);
    void showPopUp(const std::string& msg);
    void showPopUp(const std::string& msg, engine::GameObject* g);
    void disablePopup();
    void Disable();
    void OnClick();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void setLabel(const std::string& s);
    void cancelHides();
};
