// Leave-one-out cross-validation: every point of the run estimated from the
// others, on the worker threads.
#include <atomic>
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
    PointCheck check;
    check.point = run.PointIndex->entry(entry).Point;
    const XpandFindings found = XpandSearchAt(run, data, XpandEntryPlace(run, data, entry), scratch);
    check.found = found.estimated;
    if (found.estimated) {
        check.height = found.z;
        check.residual = double(data.z(check.point)) - double(found.z);
    }
    return check;
}

}  // namespace

PointCheck CrossValidationOf(const XpandRun& run, const ScatData& data, long entry) {
    XpandScratch scratch;
    return LeftOut(run, data, entry, scratch);
}

std::vector<PointCheck> CrossValidation(const XpandRun& run, const ScatData& data, ProgressCallback observer) {
    // The entries in index order, so that neighbouring points (one cell's)
    // are estimated one after another; the results then in store order.
    const long entries = run.PointIndex->count();
    std::vector<PointCheck> byEntry(std::size_t(entries > 0 ? entries : 0));
    const ChunkedRange range{byEntry.size(), ChunkPoints};
    std::atomic<long long> done{0};
    const std::thread::id caller = std::this_thread::get_id();
    if (observer != nullptr) observer(0, entries);
    ParallelFor(range.Chunks(), [&](std::size_t chunk) {
        XpandScratch scratch;
        for (std::size_t k = range.ChunkBegin(chunk); k < range.ChunkEnd(chunk); ++k)
            byEntry[k] = LeftOut(run, data, long(k), scratch);
        const long long now = done += (long long)(range.ChunkEnd(chunk) - range.ChunkBegin(chunk));
        if (observer != nullptr && std::this_thread::get_id() == caller) observer(now, entries);
    });
    if (observer != nullptr) observer(entries, entries);

    std::vector<PointCheck> checks;
    checks.reserve(byEntry.size());
    for (const RunPoint& p : RunPointsInStoreOrder(run)) checks.push_back(byEntry[std::size_t(p.entry)]);
    return checks;
}
