/*
 * Registers the components of the main menu flow with the engine: the screen handler, the top bar,
 * and the mission, level, store and weapon screens with their items.
 */
#include "engine/core/ClassInfo.h"
#include "game/frontend/FrontendTypes.h"
#include "game/frontend/LevelDetailsPanel.h"
#include "game/frontend/LevelSelectionItem.h"
#include "game/frontend/LevelSelectionUI.h"
#include "game/frontend/MainMenuUIController.h"
#include "game/frontend/MapSelectionItem.h"
#include "game/frontend/MissionSelectionUI.h"
#include "game/frontend/NotEnoughCoinsUI.h"
#include "game/frontend/StoreUIController.h"
#include "game/frontend/TopBarUiController.h"
#include "game/frontend/UIScreensHandler.h"
#include "game/frontend/UpgradeItemUI.h"
#include "game/frontend/WeaponsUIController.h"

// The older routers and the extras are registered separately in registerMenuExtrasTypes, so a
// class belongs in one of the two lists. Its header has to be included here for the template call.
void registerMenuTypes() {
    engine::registerClass<UIScreensHandler>();
    engine::registerClass<TopBarUiController>();
    engine::registerClass<MainMenuUIController>();
    engine::registerClass<MissionSelectionUI>();
    engine::registerClass<LevelSelectionUI>();
    engine::registerClass<MapSelectionItem>();
    engine::registerClass<LevelSelectionItem>();
    engine::registerClass<LevelDetailsPanel>();
    engine::registerClass<StoreUIController>();
    engine::registerClass<NotEnoughCoinsUI>();
    engine::registerClass<WeaponsUIController>();
    engine::registerClass<UpgradeItemUI>();
}
