#include "game/frontend/FrontendTypes.h"

void registerMenuExtrasTypes() {}
