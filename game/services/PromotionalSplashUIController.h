#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

class PromotionalSplashScreenController;
class GamePromoItem;

// A promotion panel: a featured tile that changes every few seconds and a row of other games.
class PromotionalSplashUIController : public engine::Behaviour {
public:
    static constexpr float kFirstChange = 4.f;
    static constexpr float kChangeEvery = 3.f;

    engine::Ref<PromotionalSplashScreenController> refSplashScreen;
    engine::Ref<engine::GameObject> splashPromoRoot, gamesPromoRoot;
    std::vector<engine::Ref<GamePromoItem>> splashPromoItem, gamePromoItems;
    bool showFeature = true;
    bool showHotGames = true;

    static void bind(engine::ClassInfo<PromotionalSplashUIController>& c);

    void SetInitials();
    void ChangeFeaturedImages();

protected:
    void awake() override;
    void start() override;
};
