#pragma once

// Makes the player controllers, their look, movement, health relay and launchers creatable by name
// from scene and template files.
void registerPlayerTypes();

// The controller registry, health relay, launchers and air strike.
void registerRegistryLauncherTypes();
// The soldier, touch look and scripted movement.
void registerSoldierTypes();
