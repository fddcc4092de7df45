#include "game/weapons/WeaponTypes.h"

void registerGunsCTypes() {}
