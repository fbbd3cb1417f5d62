// Xpand stepping: one node per call, row by row with x fastest, or a block of
// the next nodes estimated on the worker threads and stored in that order;
// and the progress statistics the progress dialog shows.
#include <algorithm>
#include <climits>
#include <vector>

#include "base/UTILITYS.h"
#include "base/parallel.h"
#include "gridgen/XPAND.h"
#include "gridgen/XPAND_estimate.h"

namespace {

constexpr long NodesPerPiece = 16;  // nodes a worker estimates at a time

// Whether the run has a node to do next; past the last one there is
// nothing left to estimate: reported, rather than read beyond the grid lines.
bool NodeRemains(const XpandRun& run) {
    if (!(run.xIndex < run.NumXcoords)) {
        DoAssert("xIndex < NumXcoords", XpandModule, __LINE__);
        return false;
    }
    if (!(run.yIndex < run.NumYcoords)) {
        DoAssert("yIndex < NumYcoords", XpandModule, __LINE__);
        return false;
    }
    return true;
}

// Stores the estimate of the run's next node (or the undefined value) and
// moves on; 1 while nodes remain, 0 when the grid is complete.
int StoreAndAdvance(XpandRun& run, SurfaceGrid& grid, bool estimated, float value) {
    if (estimated)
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

// A scratch for each thread that may run a piece, with the run's crowded cells.
void PrepareWorkers(XpandRun& run, int threads) {
    while (int(run.Workers.size()) < threads) {
        run.Workers.emplace_back();
        run.Workers.back().Prepare(run);
    }
}

}  // namespace

int XpandPoint(XpandRun& run, SurfaceGrid& grid, const ScatData& data) {
    if (run.NumPoints < 3) return 0;
    if (!NodeRemains(run)) return 0;
    float value = 0;
    const bool estimated = XpandEstimateNode(run, data, run.xIndex, run.yIndex, run.Stepper, value) != 0;
    return StoreAndAdvance(run, grid, estimated, value);
}

int XpandPoints(XpandRun& run, SurfaceGrid& grid, const ScatData& data, long nodes) {
    const int threads = WorkerThreads();
    if (threads == 1 || nodes <= 1) {
        int more = 1;
        for (long n = 0; n < std::max(nodes, 1L) && more; ++n) more = XpandPoint(run, grid, data);
        return more;
    }
    if (run.NumPoints < 3) return 0;
    if (!NodeRemains(run)) return 0;
    const long first = long(run.yIndex) * run.NumXcoords + run.xIndex;
    const long count = std::min(nodes, long(run.TotalGridPoints) - first);
    std::vector<float> values(std::size_t(count), 0.0f);
    std::vector<char> estimated(std::size_t(count), 0);
    PrepareWorkers(run, threads);
    const XpandRun& shared = run;
    const ChunkedRange pieces{std::size_t(count), std::size_t(NodesPerPiece)};
    ParallelFor(pieces.Chunks(), [&](std::size_t piece) {
        XpandScratch& scratch = run.Workers[std::size_t(ParallelWorker())];
        for (std::size_t k = pieces.ChunkBegin(piece); k < pieces.ChunkEnd(piece); ++k) {
            const long node = first + long(k);
            estimated[k] = char(XpandEstimateNode(shared, data, int(node % shared.NumXcoords),
                                                  int(node / shared.NumXcoords), scratch, values[k]));
        }
    });
    // The counters of every node estimated, whichever thread counted them.
    for (XpandScratch& worker : run.Workers) {
        run.Stepper.TotalScanned += worker.TotalScanned;
        run.Stepper.TotalShells += worker.TotalShells;
        worker.TotalScanned = worker.TotalShells = 0;
    }
    int more = 1;
    for (long k = 0; k < count && more; ++k) more = StoreAndAdvance(run, grid, estimated[std::size_t(k)] != 0, values[std::size_t(k)]);
    return more;
}

XpandRun Xpand(SurfaceGrid& grid, const ScatData& data, const XpandSettings& settings) {
    XpandRun run = XpandInit(grid, data, settings);
    while (XpandPoints(run, grid, data, run.TotalGridPoints)) {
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
