/*
 * Finds the wave entry for the stage's current location, checking the id first.
 */
#include "game/data/LocationWavesMeta.h"

#include <string>

#include "engine/core/Log.h"

SingleLocationWaveMeta* LocationWavesMeta::getCurrentLocationMeta() {
    if (currentLocationId < 1 || currentLocationId > int(locationsMeta.size())) {
        engine::Log::info("Location Waves Meta " + std::to_string(currentLocationId) +
                          " meta is null");
        return nullptr;
    }
    // Id 1 is index 0. The pointer is into the vector, so resizing it can invalidate the pointer.
    return &locationsMeta[size_t(currentLocationId - 1)];
}
