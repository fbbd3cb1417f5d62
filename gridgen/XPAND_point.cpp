// Xpand stepping: one node per call, row by row with x fastest, and the
// progress statistics the progress dialog shows.
#include <climits>

#include "base/UTILITYS.h"
#include "gridgen/XPAND.h"
#include "gridgen/XPAND_estimate.h"

int XpandPoint(XpandRun& run, SurfaceGrid& grid, const ScatData& data) {
    if (run.NumPoints < 3) return 0;
    // Past the last node there is nothing left to estimate: report and stop
    // rather than read beyond the grid lines.
    if (!(run.xIndex < run.NumXcoords)) {
        DoAssert("xIndex < NumXcoords", XpandModule, __LINE__);
        return 0;
    }
    if (!(run.yIndex < run.NumYcoords)) {
        DoAssert("yIndex < NumYcoords", XpandModule, __LINE__);
        return 0;
    }

    float value = 0;
    if (XpandEstimateNode(run, data, run.xIndex, run.yIndex, run.Stepper, value))
        grid.zset(run.xIndex, run.yIndex, value);
    else
        grid.zfill(run.xIndex, run.yIndex, run.Settings.UndefinedZ());

    if (++run.xIndex >= run.NumXcoords) {
        run.xIndex = 0;
        ++run.yIndex;
    }
    if (run.yIndex >= run.NumYcoords) {
        run.PointIndex->New(0);
        return 0;
    }
    ++run.NumberDone;
    if (!(run.NumberDone <= run.TotalGridPoints)) DoAssert("NumberDone <= TotalGridPoints", XpandModule, __LINE__);
    return 1;
}

XpandRun Xpand(SurfaceGrid& grid, const ScatData& data, const XpandSettings& settings) {
    XpandRun run = XpandInit(grid, data, settings);
    while (XpandPoint(run, grid, data)) {
    }
    return run;
}

int XpandPercentDone(const XpandRun& run) {
    if (run.TotalGridPoints <= 0) return 0;
    return int(std::int64_t(run.NumberDone) * 100 / run.TotalGridPoints);
}

namespace {
int Average(std::int64_t total, std::int32_t done) {
    if (done == 0) return 0;
    const std::int64_t average = total / done;
    return average > INT_MAX ? INT_MAX : int(average);
}
}  // namespace

int XpandBandWidth(const XpandRun& run) { return Average(run.Stepper.TotalScanned, run.NumberDone); }

int XpandPercentShell(const XpandRun& run) { return Average(run.Stepper.TotalShells, run.NumberDone); }
