#pragma once

// Makes the HUD, popup, screen, widget and world-prop components creatable by name from scene
// and template files.
void registerHudTypes();
