#pragma once

// Makes the progression components creatable by name from scene and template files.
void registerDataTypes();
