#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

// Types its label out one character at a time each time it is shown.
class typewriter : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txt;
    std::string story;
    float delay = 0.3f;
    bool shouldStoreLocal = false;  // put the whole text back when hidden
    bool playSound = false;

    static void bind(engine::ClassInfo<typewriter>& c);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine PlayText();
    void restore();
    std::string key_;  // the label's localisation key, if it had one
    std::vector<std::string> args_;
    bool storyRead_ = false;  // this showing has taken the label's text into `story`
};
