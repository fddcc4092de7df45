#pragma once

// Makes the hand-held weapons, their selector, firers and projectiles creatable by name from scene
// and template files.
void registerWeaponTypes();

// The weapon base, selector and hit-scan firer.
void registerWeaponBaseTypes();
// Projectile damage, bullets and hit effects.
void registerProjectileTypes();
// Automatic, twin, revolver, pump and sniper weapons with the zoom control.
void registerGunsATypes();
// Twin-barrel and slug guns, projectile guns, bows.
void registerGunsBTypes();
// Flamethrower, chainsaw, explosives and melee weapons.
void registerGunsCTypes();
// Grenade thrower, fire bottle, remote bomb, shield, pickups and the ammunition bridge.
void registerGunsDTypes();
