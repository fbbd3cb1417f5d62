// Leave-one-out cross-validation: every point of the run estimated from the
// others, on the worker threads.
#include <atomic>
#include <cstdint>
#include <thread>

#include "base/parallel.h"
#include "gridgen/GRIDCHECK.h"
#include "gridgen/XPAND_position.h"

namespace {

// Points per chunk: small enough to keep every thread busy to the end,
// large enough that handing out chunks costs nothing.
constexpr std::size_t ChunkPoints = 2048;

// The estimate at entry k's point with the point left out.  The scratch has
// no memos: a crowded cell's memo would hold the point left out.
PointCheck LeftOut(const XpandRun& run, const ScatData& data, long entry, XpandScratch& scratch) {
    const long p = run.PointIndex->entry(entry).Point;
    const XpandFindings found = XpandSearchAt(run, data, XpandEntryPlace(run, data, entry), scratch);
    if (!found.estimated) return {p, false, 0, 0};
    return {p, true, double(found.z), double(data.z(p)) - double(found.z)};
}

}  // namespace

PointCheck CrossValidationOf(const XpandRun& run, const ScatData& data, long entry) {
    XpandScratch scratch;
    return LeftOut(run, data, entry, scratch);
}

PointChecks CrossValidation(const XpandRun& run, const ScatData& data, ProgressCallback observer) {
    // The entries in index order, so that neighbouring points (one cell's)
    // are estimated one after another, each result put where its point
    // comes in the store.
    const std::vector<RunPoint> points = RunPointsInStoreOrder(run);
    std::vector<std::int32_t> slotOf(points.size());
    for (std::size_t slot = 0; slot < points.size(); ++slot)
        slotOf[std::size_t(points[slot].entry)] = std::int32_t(slot);
    PointChecks checks(points.size());
    const long long total = (long long)points.size();
    const ChunkedRange range{points.size(), ChunkPoints};
    std::atomic<long long> done{0};
    const std::thread::id caller = std::this_thread::get_id();
    if (observer != nullptr) observer(0, total);
    ParallelFor(range.Chunks(), [&](std::size_t chunk) {
        XpandScratch scratch;
        for (std::size_t k = range.ChunkBegin(chunk); k < range.ChunkEnd(chunk); ++k)
            checks[std::size_t(slotOf[k])] = LeftOut(run, data, long(k), scratch);
        const long long now = done += (long long)(range.ChunkEnd(chunk) - range.ChunkBegin(chunk));
        if (observer != nullptr && std::this_thread::get_id() == caller) observer(now, total);
    });
    if (observer != nullptr) observer(total, total);
    return checks;
}
