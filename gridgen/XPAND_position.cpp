// Places of the search: a node, or an indexed point left out of its own
// estimate (gridgen/XPAND_position.h).
#include "gridgen/XPAND_position.h"

#include <cstdint>
#include <utility>

#include "gridgen/XPAND.h"

// Supplies the places a search starts from and the run it reads. Both kinds of place need a run
// whose lines and index are already set up. The checking run lives at file scope and is handed out
// by reference, so a later call that rebuilds it changes what earlier callers see.
XpandPlace XpandNodePlace(const XpandRun& run, int ix, int iy) {
    return XpandPlace{ix, iy, run.xLines.At(ix), run.yLines.At(iy), -1};
}

XpandPlace XpandEntryPlace(const XpandRun& run, const ScatData& data, long k) {
    // The key packs both cell indices: 120034 gives ix 12 and iy 34.
    const std::int32_t key = run.PointIndex->entry(k).NodeKey;
    XpandPlace place{int(key / 10000), int(key % 10000), 0, 0, k};
    XpandEntryPosition(run, data, k, place.x, place.y);
    return place;
}

namespace {

struct KeptRun {
    XpandRun run;
    std::uint64_t revision = 0;  // of the points it was made from; 0 before the first
};
KeptRun kept;

bool SameLines(const XpandLines& lines, int n, float (SurfaceGrid::*line)(int) const, const SurfaceGrid& grid) {
    // Equal counts keep At(k) within the kept lines below.
    if (lines.Count() != n) return false;
    for (int k = 0; k < n; ++k)
        if (!(lines.At(k) == (grid.*line)(k))) return false;
    return true;
}

}  // namespace

const XpandRun& XpandCheckingRun(const SurfaceGrid& grid, const ScatData& data) {
    const XpandSettings& settings =
        RunningGeneration.NumPoints >= 3 ? RunningGeneration.Settings : XpandProgramSettings();
    // The line-by-line comparison comes last, reached only when the cheaper tests pass.
    const bool same = kept.revision == data.Revision() && kept.run.Settings == settings &&
                      kept.run.NumPoints == std::int32_t(data.Size()) &&
                      SameLines(kept.run.xLines, grid.xsize(), &SurfaceGrid::x, grid) &&
                      SameLines(kept.run.yLines, grid.ysize(), &SurfaceGrid::y, grid);
    if (!same) {
        // Handing over the old run lets its buffers be reused.
        kept.run = XpandInit(grid, data, settings, nullptr, std::move(kept.run));
        kept.revision = data.Revision();
    }
    return kept.run;
}
