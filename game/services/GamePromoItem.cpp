/*
 * Shows one promoted game's icon and opens its link when pressed.
 */
#include "game/services/GamePromoItem.h"

#include "engine/core/RefField.h"
#include "engine/ui/Image.h"
#include "game/services/ServiceCalls.h"

void GamePromoItem::bind(engine::ClassInfo<GamePromoItem>& c) {
    c.field("iconImage", &GamePromoItem::iconImage).method("Clicked", &GamePromoItem::Clicked);
}

void GamePromoItem::SetInitials(const GameIcons& iconRef) {
    // Keeps its own copy of the entry; until the first call, Clicked does nothing.
    gameIconRef = iconRef;
    if (auto* i = iconImage.get()) i->setSprite(iconRef.icon);
}

void GamePromoItem::Clicked() {
    if (gameIconRef) ServiceCalls::openLink(gameIconRef->urlLink, "GamePromoItem");
}
