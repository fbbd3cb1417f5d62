// The tile plan as a value, and its JSON text.
#pragma once

#include <string>
#include <vector>

namespace batch {

struct TilePlan {
    long points = 0;  // in the store
    long sample = 1;
    double xOrigin = 0, yOrigin = 0;  // the offsets of the stored coordinates
    float zAdjust = 0;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0, zMin = 0, zMax = 0;  // as stored
    float distanceCutoff2 = 0;
    std::vector<float> xLines, yLines;  // relative to the origins
    // The tiles whose points were written beside the plan (0, 0: none).
    int tilesX = 0, tilesY = 0;
};

// The file of tile I,J's points beside the plan: PLAN.I_J.points.
std::string TilePointsPath(const std::string& plan, int i, int j);

std::string TilePlanText(const TilePlan& plan);
// False when `text` is no plan of this layout.
bool ParseTilePlan(const std::string& text, TilePlan& plan);

}  // namespace batch
