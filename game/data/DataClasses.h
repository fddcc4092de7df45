#pragma once

// Makes the start-up and data-update components creatable by name from scene files.
void registerDataClasses();
