#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

// A floating text: rises 90 units in half a second and removes itself 0.8 s after it is shown.
// It answers a tap, and taps come on paused screens too, so it runs on the real clock.
class AnimatedText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> desc;

    static void bind(engine::ClassInfo<AnimatedText>& c);
    void setText(std::string s);
    // A message by its localisation key (its English text), in the current language.
    void setLocalized(std::string key);
    void DisableNow();

protected:
    void onEnable() override;

private:
    engine::Routine removeLater();
};
