#pragma once

// What a controller is for hits that depend on it: the soldier on foot or a vehicle.
enum class PlayerType { character = 0, tank = 1 };
