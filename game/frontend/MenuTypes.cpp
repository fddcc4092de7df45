#include "game/frontend/FrontendTypes.h"

void registerMenuTypes() {}
