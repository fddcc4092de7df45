#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The reward window: slides its bars in and shows what was just paid; OK removes it.
class CongratsUIController : public engine::Behaviour {
public:
    engine::Ref<engine::Text> title, desc, reward;
    engine::Ref<engine::RectTransform> bottomBar, congratsBar;
    engine::Vec2 congratsBarDefaultPos{0};

    static void bind(engine::ClassInfo<CongratsUIController>& c);
    void OK();
    void SetData(std::string tit, std::string des);
    void setReward(const std::string& amount);

protected:
    void onEnable() override;
    void onDisable() override;
};
