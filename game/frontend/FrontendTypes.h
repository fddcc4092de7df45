#pragma once

// Makes the menu scene: screens, selection, store and weapons screen creatable by name from scene
// and template files.
void registerFrontendTypes();

// The menu shell, selection, store and weapons screen.
void registerMenuTypes();
// Menu slide-ins, showcase, debug console and menu widgets.
void registerMenuExtrasTypes();
