#include "game/services/ServiceTypes.h"

void registerDailyTypes() {}
