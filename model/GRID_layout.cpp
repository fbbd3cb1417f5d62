// Grid sizing and the layout of grid lines over the data.
#include <cmath>
#include <cstdint>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "model/GRID.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"

float GridXorigin = 0;
float GridXincrement = 0;
float GridYorigin = 0;
float GridYincrement = 0;

namespace {
std::int16_t GridSizeRatioValue = 4;
}

int GridSizeRatio() { return GridSizeRatioValue; }

int GridSizeRatio(int ratio) {
    const int previous = GridSizeRatioValue;
    if (ratio > 20) {
        NotifyUser(21);
        ratio = 20;
    } else if (ratio < 1) {
        NotifyUser(21);
        ratio = 1;
    }
    GridSizeRatioValue = std::int16_t(ratio);
    return previous;
}

void DefaultGridSize() {
    const double n = double(ScatterData.Size());
    const double r = double(GridSizeRatio());
    std::int16_t side = std::int16_t(std::sqrt(n * r));
    if (side < 10) side = 10;
    if (side > 125) side = 125;
    Zgrid.New(side, side);
}

void DefaultxyCoords() {
    const float dx = ScatterData.xMax() - ScatterData.xMin();
    const float dy = ScatterData.yMax() - ScatterData.yMin();
    // An extent beyond the float range cannot be divided into grid lines either.
    if (dx == 0 || dy == 0 || !std::isfinite(dx) || !std::isfinite(dy)) {
        NotifyUser(7);
        return;
    }
    const int nx = Zgrid.xsize();
    const int ny = Zgrid.ysize();
    GridXincrement = nx > 1 ? dx / float(nx - 1) : dx;
    GridYincrement = ny > 1 ? dy / float(ny - 1) : dy;
    GridXorigin = ScatterData.xMin();
    GridYorigin = ScatterData.yMin();
}

void FillGridXY() {
    // Each line is the previous one plus the spacing, accumulated in float.
    float y = GridYorigin;
    for (int j = 0; j < Zgrid.ysize(); ++j) {
        Zgrid.yset(j, y);
        y = y + GridYincrement;
    }
    float x = GridXorigin;
    for (int i = 0; i < Zgrid.xsize(); ++i) {
        Zgrid.xset(i, x);
        x = x + GridXincrement;
    }
}

void ZapZgrid() {
    const int nx = Zgrid.xsize() < Zgrid.MaximumXY() ? Zgrid.xsize() : Zgrid.MaximumXY();
    const int ny = Zgrid.ysize() < Zgrid.MaximumXY() ? Zgrid.ysize() : Zgrid.MaximumXY();
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) Zgrid.zset(i, j, UndefinedHeight);
}

void SetGridXY(float xorigin, float xincrement, float yorigin, float yincrement) {
    GridXorigin = xorigin;
    GridXincrement = xincrement;
    GridYorigin = yorigin;
    GridYincrement = yincrement;
    ZapZgrid();
    FillGridXY();
}
