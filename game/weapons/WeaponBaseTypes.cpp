#include "game/weapons/WeaponTypes.h"

void registerWeaponBaseTypes() {}
