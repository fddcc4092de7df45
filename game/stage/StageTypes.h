#pragma once

// Makes the stage components creatable by name from scene and template files.
void registerStageTypes();
