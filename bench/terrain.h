// The terrain-like 125 x 125 grid the contour, 2d map and 3d surface
// benchmarks share: a tilted plain, two hills with a saddle between them, a
// knoll, a valley, gentle ripples, a missing corner and 60 scattered
// undefined nodes.  Header only: every .cpp in bench/ is a program of its own.
#pragma once

#include <cmath>
#include <random>

#include "model/SURFGRID.h"

constexpr int TerrainSize = 125;

inline void MakeTerrain(SurfaceGrid& grid) {
    grid.New(TerrainSize, TerrainSize);
    for (int i = 0; i < TerrainSize; ++i) grid.xset(i, 1000.0f + 12.5f * float(i));
    for (int j = 0; j < TerrainSize; ++j) grid.yset(j, 2000.0f + 12.5f * float(j));
    auto bump = [](double x, double y, double cx, double cy, double r) {
        return std::exp(-((x - cx) * (x - cx) + (y - cy) * (y - cy)) / (r * r));
    };
    for (int j = 0; j < TerrainSize; ++j)
        for (int i = 0; i < TerrainSize; ++i) {
            const double x = i, y = j;
            const double z = 60 + 0.3 * x                    // a tilted plain
                             + 120 * bump(x, y, 35, 40, 18)  // two hills with a saddle between
                             + 100 * bump(x, y, 80, 70, 22)  //
                             + 40 * bump(x, y, 100, 20, 10)  // a knoll
                             - 45 * bump(x, y, 30, 100, 15)  // a valley
                             + 4 * std::sin(x * 0.35) * std::cos(y * 0.27);
            grid.zset(i, j, float(z));
        }
    // Undefined nodes: a missing corner and scattered gaps.
    for (int j = 110; j < TerrainSize; ++j)
        for (int i = 0; i < 12; ++i) grid.zset(i, j, UndefinedHeight);
    std::mt19937 random(20240611);
    for (int k = 0; k < 60; ++k) grid.zset(int(random() % TerrainSize), int(random() % TerrainSize), UndefinedHeight);
}
