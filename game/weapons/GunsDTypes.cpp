#include "game/weapons/WeaponTypes.h"

void registerGunsDTypes() {}
