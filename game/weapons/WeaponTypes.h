#pragma once

// Makes the hand-held weapons, their selector, firers and projectiles creatable by name from scene
// and template files.
void registerWeaponTypes();

// The weapon base, selector and hit-scan firer.
void registerWeaponBaseTypes();
// Projectile damage, bullets and hit effects.
void registerProjectileTypes();
