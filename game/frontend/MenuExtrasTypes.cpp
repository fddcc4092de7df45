/*
 * Registers the components of the menu's secondary features with the engine, among them the older
 * scene routers, the settings, the scrolling list and the slider. It holds no state and is one
 * plain list of calls.
 */
#include "engine/core/ClassInfo.h"
#include "game/frontend/BackClickedResponse.h"
#include "game/frontend/CharacterRotation.h"
#include "game/frontend/Console.h"
#include "game/frontend/FPSShow.h"
#include "game/frontend/FrontendTypes.h"
#include "game/frontend/GameCenterImplementation.h"
#include "game/frontend/GlowMoveSelf.h"
#include "game/frontend/Kpw_ButtonSlideAnimation.h"
#include "game/frontend/LanguageSetter.h"
#include "game/frontend/LeaderBoardController.h"
#include "game/frontend/LevelSelectionLocalization.h"
#include "game/frontend/MainMenuLocalization.h"
#include "game/frontend/MissionSelectionLocalization.h"
#include "game/frontend/ScrollableUi.h"
#include "game/frontend/Settings.h"
#include "game/frontend/SliderControl.h"
#include "game/frontend/UserGiftManager.h"

// Each call names its class as a template argument, so a component added here also needs its
// header included above. Classes such as ScrollableUi and SliderControl supply a static bind that
// lists the fields and methods known by name.
void registerMenuExtrasTypes() {
    engine::registerClass<Kpw_ButtonSlideAnimation>();
    engine::registerClass<CharacterRotation>();
    engine::registerClass<Console>();
    engine::registerClass<FPSShow>();
    engine::registerClass<GlowMoveSelf>();
    engine::registerClass<LanguageSetter>();
    engine::registerClass<MainMenuLocalization>();
    engine::registerClass<LevelSelectionLocalization>();
    engine::registerClass<MissionSelectionLocalization>();
    engine::registerClass<ScrollableUi>();
    engine::registerClass<SliderControl>();
    engine::registerClass<BackClickedResponse>();
    engine::registerClass<LeaderBoardController>();
    engine::registerClass<GameCenterImplementation>();
    engine::registerClass<Settings>();
    engine::registerClass<UserGiftManager>();
}
