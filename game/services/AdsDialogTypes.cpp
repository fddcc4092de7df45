/*
 * Registers the ad glue, dialog, promotion, sharing and notification classes with the engine in a
 * single call, so start-up code needs to know one function instead of each class.
 */
#include "engine/core/ClassInfo.h"
#include "game/services/AdMobHandler.h"
#include "game/services/AdMobImplement.h"
#include "game/services/CustomNotificationManager.h"
#include "game/services/ExitUIController.h"
#include "game/services/FreeCashUIScreen.h"
#include "game/services/GamePromoItem.h"
#include "game/services/PromotionalSplashScreenController.h"
#include "game/services/PromotionalSplashUIController.h"
#include "game/services/RateUsController.h"
#include "game/services/RateUsScreen.h"
#include "game/services/RewardpopupUIController.h"
#include "game/services/ServiceTypes.h"
#include "game/services/SettingsUIController.h"
#include "game/services/Share.h"
#include "game/services/VxAdsManager.h"

// A class added here needs its header included above, because the template is instantiated with
// the type itself. The classes here whose code appears alongside each supply a static bind taking
// their own ClassInfo, which lists the fields and methods reachable by name.
void registerAdsDialogTypes() {
    engine::registerClass<VxAdsManager>();
    engine::registerClass<AdMobHandler>();
    engine::registerClass<AdMobImplement>();
    engine::registerClass<SettingsUIController>();
    engine::registerClass<ExitUIController>();
    engine::registerClass<RateUsController>();
    engine::registerClass<RateUsScreen>();
    engine::registerClass<FreeCashUIScreen>();
    engine::registerClass<RewardpopupUIController>();
    engine::registerClass<CustomNotificationManager>();
    engine::registerClass<Share>();
    engine::registerClass<PromotionalSplashScreenController>();
    engine::registerClass<PromotionalSplashUIController>();
    engine::registerClass<GamePromoItem>();
}
