#pragma once

// Makes the scene-loading, cut-scene, dressing and scaffolding components creatable by name
// from scene and template files (the stage's own set is registerStageTypes).
void registerStageSceneTypes();
