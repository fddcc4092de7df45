#pragma once
#include <cstdint>

#include "engine/core/FieldIO.h"

namespace engine {

// How a navigation mesh is cut from the scene's geometry. Lengths are metres, angles degrees.
// The mesh is built for one agent size: agents of another radius share it (wider ones may brush
// walls, the mesh keeps their centres agentRadius away from them).
struct NavBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    float maxClimb = 0.4f;  // highest step an agent walks up
    float maxSlope = 45.f;  // steepest walkable surface
    float cellSize = 0.2f;  // horizontal voxel size; smaller is finer and slower
    float cellHeight = 0.1f;
    int tileSize = 128;            // cells per tile side; a scene smaller than a tile is one tile
    float minRegionArea = 2.f;     // m²: walkable islands smaller than this are dropped
    float mergeRegionArea = 16.f;  // m²: regions smaller than this merge into a neighbour
    float edgeMaxLength = 12.f;    // longest border edge
    float edgeMaxError = 1.3f;     // in cells: how far a border may stray from the voxels
    float detailSampleDistance = 6.f;  // in cells: height sampling step of the detail mesh
    float detailSampleMaxError = 1.f;  // in cell heights
    uint32_t layerMask = 0xFFFFFFFFu;  // layers whose colliders the scene gatherer takes

    static void fields(RecordInfo<NavBuildSettings>& r) {
        r.field("agentRadius", &NavBuildSettings::agentRadius)
            .field("agentHeight", &NavBuildSettings::agentHeight)
            .field("maxClimb", &NavBuildSettings::maxClimb)
            .field("maxSlope", &NavBuildSettings::maxSlope)
            .field("cellSize", &NavBuildSettings::cellSize)
            .field("cellHeight", &NavBuildSettings::cellHeight)
            .field("tileSize", &NavBuildSettings::tileSize)
            .field("minRegionArea", &NavBuildSettings::minRegionArea)
            .field("mergeRegionArea", &NavBuildSettings::mergeRegionArea)
            .field("edgeMaxLength", &NavBuildSettings::edgeMaxLength)
            .field("edgeMaxError", &NavBuildSettings::edgeMaxError)
            .field("detailSampleDistance", &NavBuildSettings::detailSampleDistance)
            .field("detailSampleMaxError", &NavBuildSettings::detailSampleMaxError)
            .field("layerMask", &NavBuildSettings::layerMask);
    }
};

}  // namespace engine
