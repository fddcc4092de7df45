#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Text.h"
#include "game/hud/PopUpBase.h"

// A popup bar: shows a record's title and description, slides in when shown and out when it
// hides itself (after the record's stay time, or on "Ok" / "Cancel").
class PopUpBaseUI : public engine::Behaviour {
public:
    PopUpBasePtr refPopUpBase;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::GameObject> cancelBtn;
    engine::Ref<engine::TweenPosition> tween;  // optional slide

    static void bind(engine::ClassInfo<PopUpBaseUI>& c);
    void setBase(PopUpBasePtr refBase);
    void disableSelf();
    void Disable();
    void ButtonAction(std::string btn);

protected:
    void onEnable() override;
    void onDisable() override;
};
