// Xpand stepping: one node per call, row by row with x fastest, and the
// progress statistics the progress dialog shows.
#include <climits>

#include "base/UTILITYS.h"
#include "gridgen/XPAND.h"
#include "gridgen/XPAND_settings.h"
#include "gridgen/XPAND_state.h"

using namespace XpandState;

int XpandPoint(SurfaceGrid& grid, ScatData& data) {
    if (NumPoints < 3) return 0;
    // Past the last node there is nothing left to estimate: report and stop
    // rather than read beyond the grid lines.
    if (!(xIndex < NumXcoords)) {
        DoAssert("xIndex < NumXcoords", Module, __LINE__);
        return 0;
    }
    if (!(yIndex < NumYcoords)) {
        DoAssert("yIndex < NumYcoords", Module, __LINE__);
        return 0;
    }

    float value = 0;
    if (EstimateNode(grid, data, value))
        grid.zset(xIndex, yIndex, value);
    else
        grid.zfill(xIndex, yIndex, UndefinedZ);

    if (++xIndex >= NumXcoords) {
        xIndex = 0;
        ++yIndex;
    }
    if (yIndex >= NumYcoords) {
        PointIndex.New(0);
        return 0;
    }
    ++NumberDone;
    if (!(NumberDone <= TotalGridPoints)) DoAssert("NumberDone <= TotalGridPoints", Module, __LINE__);
    return 1;
}

void Xpand(SurfaceGrid& grid, ScatData& data) {
    XpandInit(grid, data);
    while (XpandPoint(grid, data)) {
    }
}

int XpandPercentDone() {
    if (TotalGridPoints <= 0) return 0;
    return int(std::int64_t(NumberDone) * 100 / TotalGridPoints);
}

namespace {
int Average(std::int64_t total) {
    if (NumberDone == 0) return 0;
    const std::int64_t average = total / NumberDone;
    return average > INT_MAX ? INT_MAX : int(average);
}
}  // namespace

int XpandBandWidth() { return Average(TotalScanned); }

int XpandPercentShell() { return Average(TotalShells); }
