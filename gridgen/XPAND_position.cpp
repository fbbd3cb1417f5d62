// Places of the search: a node, or an indexed point left out of its own
// estimate (gridgen/XPAND_position.h).
#include "gridgen/XPAND_position.h"

#include "gridgen/XPAND.h"

XpandPlace XpandNodePlace(const XpandRun& run, int ix, int iy) {
    return XpandPlace{ix, iy, run.xLines.At(ix), run.yLines.At(iy), -1};
}

XpandPlace XpandEntryPlace(const XpandRun& run, const ScatData& data, long k) {
    const std::int32_t key = run.PointIndex->entry(k).NodeKey;
    XpandPlace place{int(key / 10000), int(key % 10000), 0, 0, k};
    XpandEntryPosition(run, data, k, place.x, place.y);
    return place;
}

XpandRun XpandCheckingRun(const SurfaceGrid& grid, const ScatData& data) {
    const XpandSettings& settings = RunningGeneration.NumPoints >= 3 ? RunningGeneration.Settings
                                                                       : XpandProgramSettings();
    return XpandInit(grid, data, settings);
}
