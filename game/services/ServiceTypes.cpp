/*
 * Registers the ads and dialog types, then the daily types.
 */
#include "game/services/ServiceTypes.h"

void registerServiceTypes() {
    registerAdsDialogTypes();
    registerDailyTypes();
}
