#include "game/weapons/WeaponTypes.h"

void registerGunsATypes() {}
