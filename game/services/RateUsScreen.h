#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// The rate-us dialog (template "RateUsScreen"): three panels slide in, and its buttons open the
// store pages or close it.
class RateUsScreen : public engine::Behaviour {
public:
    static constexpr const char* kQuestion = "DID YOU LIKE OUR GAME, RATE US !!!";

    engine::Ref<engine::RectTransform> top, bottom, hotGames;
    engine::Ref<engine::GameObject> textDesc;
    engine::Ref<engine::Text> desc;
    engine::Vec2 defaultTopPos{0}, defaultBottomPos{0}, defaultHotGamesPos{0};

    static void bind(engine::ClassInfo<RateUsScreen>& c);

    void YesPressed();
    void NoPressed();
    void ExitClicked(std::string action);
    void PlayAnimation();

public:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    bool closing_ = false;
};
