#include "game/services/ServiceTypes.h"

void registerAdsDialogTypes() {}
