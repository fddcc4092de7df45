/*
 * Fills promotion tiles with entries from the shared holder and swaps the featured one on a timer.
 * awake collects the tiles under the two roots, then start hides the unwanted sections, looks up
 * the holder and does the first fill. From then on ChangeFeaturedImages picks the featured entry
 * at random.
 */
#include "game/services/PromotionalSplashUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RefField.h"
#include "game/data/GameController.h"
#include "game/services/GamePromoItem.h"
#include "game/services/PromotionalSplashScreenController.h"

namespace {

// A missing root gives an empty list, which the later steps treat as nothing to fill.
std::vector<engine::Ref<GamePromoItem>> tilesUnder(engine::GameObject* root) {
    std::vector<engine::Ref<GamePromoItem>> out;
    if (!root) return out;
    for (auto* t : root->getComponentsInChildren<GamePromoItem>(true)) out.emplace_back(t);
    return out;
}

// Matches tiles and entries by position up to the shorter list; with 5 tiles and 3 entries, the
// last 2 tiles keep their look.
void fill(const std::vector<engine::Ref<GamePromoItem>>& tiles,
          const std::vector<GameIcons>& entries) {
    for (size_t i = 0; i < tiles.size() && i < entries.size(); ++i)
        if (auto* t = tiles[i].get()) t->SetInitials(entries[i]);
}

}  // namespace

void PromotionalSplashUIController::bind(engine::ClassInfo<PromotionalSplashUIController>& c) {
    c.field("refSplashScreen", &PromotionalSplashUIController::refSplashScreen)
        .field("splashPromoRoot", &PromotionalSplashUIController::splashPromoRoot)
        .field("gamesPromoRoot", &PromotionalSplashUIController::gamesPromoRoot)
        .field("showFeature", &PromotionalSplashUIController::showFeature)
        .field("showHotGames", &PromotionalSplashUIController::showHotGames)
        .method("SetInitials", &PromotionalSplashUIController::SetInitials)
        .method("ChangeFeaturedImages", &PromotionalSplashUIController::ChangeFeaturedImages);
}

void PromotionalSplashUIController::awake() {
    splashPromoItem = tilesUnder(splashPromoRoot.get());
    gamePromoItems = tilesUnder(gamesPromoRoot.get());
}

void PromotionalSplashUIController::start() {
    if (!showFeature && splashPromoRoot) splashPromoRoot->setActive(false);
    if (!showHotGames && gamesPromoRoot) gamesPromoRoot->setActive(false);
    // Replaces whatever the bound field held. It has to precede SetInitials, which does nothing
    // without a holder.
    refSplashScreen = GameController::Instance()->promotionalSplashes;
    SetInitials();
    // The method is called by name, so this string must stay equal to the one registered in bind.
    // Changes come 4 seconds after start, then at 7, 10 and so on.
    if (showFeature && refSplashScreen)
        invokeRepeating("ChangeFeaturedImages", kFirstChange, kChangeEvery);
}

void PromotionalSplashUIController::SetInitials() {
    auto* holder = refSplashScreen.get();
    if (!holder) return;
    fill(splashPromoItem, holder->featuredGamesList);
    fill(gamePromoItems, holder->hotGamesList);
}

// An empty list (or no tile) leaves the tile as it is.
void PromotionalSplashUIController::ChangeFeaturedImages() {
    auto* holder = refSplashScreen.get();
    if (!holder || holder->featuredGamesList.empty() || splashPromoItem.empty()) return;
    auto& list = holder->featuredGamesList;
    // Only the first featured tile changes. The index relies on range leaving out its upper bound:
    // 3 entries give 0 to 2. The same entry may come up twice running.
    if (auto* t = splashPromoItem.front().get())
        t->SetInitials(list[size_t(engine::Random::range(0, int(list.size())))]);
}
