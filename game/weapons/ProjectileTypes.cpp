#include "game/weapons/WeaponTypes.h"

void registerProjectileTypes() {}
