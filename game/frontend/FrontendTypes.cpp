/*
 * Registers the menu shell's types first and then the menu extras.
 */
#include "game/frontend/FrontendTypes.h"

void registerFrontendTypes() {
    registerMenuTypes();
    registerMenuExtrasTypes();
}
