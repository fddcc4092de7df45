#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "game/services/GameIcons.h"

// The long-lived holder of the other-games lists the promotion panels show. Registered in
// GameController.promotionalSplashes.
class PromotionalSplashScreenController : public engine::Behaviour {
public:
    static inline bool isCreated = false;

    std::vector<GameIcons> featuredGamesList;
    std::vector<GameIcons> hotGamesList;
    std::vector<std::string> gamesList;

    static void bind(engine::ClassInfo<PromotionalSplashScreenController>& c);

protected:
    void awake() override;
};
