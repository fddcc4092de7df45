#include "game/weapons/WeaponTypes.h"

void registerGunsBTypes() {}
