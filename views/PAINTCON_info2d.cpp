// The right-click lookup on the 2d map, and the result it leaves for the
// point information dialog.
//
// Only what is drawn can be found: the grid nodes when grid lines are shown,
// the sampled data points (every XpandSample()'th, as the painter draws them)
// when points are shown.  Distances are squared and in user units.
#include <cstdint>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "gridgen/XPAND.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "views/PAINTCON.h"
#include "views/PAINTCON_info.h"
#include "views/PAINTCON_mapping.h"

namespace {
std::int32_t GridInfoIX = 0;  // node x index, data point index, or -1
std::int32_t GridInfoIY = 0;  // node y index, or -1 for a data point (or nothing)
}  // namespace

void SetxyInfo(long ix, long iy) {
    GridInfoIX = std::int32_t(ix);
    GridInfoIY = std::int32_t(iy);
}

void GetxyInfo(long& ix, long& iy) {
    ix = GridInfoIX;
    iy = GridInfoIY;
}

void xyInfo2d(int x, int y, ContourOptionsType& options) {
    SetWaitCursor();
    long ix = -1, iy = -1;
    const double ux = unScaleX(x), uy = unScaleY(y);
    double best = 0;
    if (options.TransparentGrid || options.HiddenGrid) best = NearestGridLines(float(ux), float(uy), ix, iy);
    const long count = ScatterData.Size();
    if (options.DataPoints && count > 2) {
        const long step = XpandSample() > 0 ? XpandSample() : 1;
        if (iy == -1) {
            best =
                (ux - ScatterData.x(0)) * (ux - ScatterData.x(0)) + (uy - ScatterData.y(0)) * (uy - ScatterData.y(0));
            ix = 0;
        }
        for (long k = 0; k < count; k += step) {
            const double dx = ux - ScatterData.x(k), dy = uy - ScatterData.y(k);
            const double d = dx * dx + dy * dy;
            if (d < best) {  // strictly closer: a node, or an earlier point, keeps a tie
                best = d;
                ix = k;
                iy = -1;
            }
        }
    }
    // Nothing drawn that could be found (only z labels asked for, or too few
    // points) is an ordinary answer, not a program fault: the result stays
    // (-1, -1) and the information dialog keeps its "Searching..." state.
    SetxyInfo(ix, iy);
    RestoreCursor();
}
