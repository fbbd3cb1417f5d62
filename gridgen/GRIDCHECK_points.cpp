// The points that took part in a run: the entries of its index.
#include <cstdint>

#include "gridgen/GRIDCHECK.h"

// Translates between points of the store and entries of the run's index, by a linear scan for one
// point or by inverting the whole index in one pass.
long RunEntryOfPoint(const XpandRun& run, long p) {
    const GridXType& index = *run.PointIndex;
    for (long k = 0; k < index.count(); ++k)
        if (index.entry(k).Point == p) return k;
    return -1;
}

std::vector<RunPoint> RunPointsInStoreOrder(const XpandRun& run) {
    const GridXType& index = *run.PointIndex;
    // -1 marks a point without an entry. If entries 0 and 1 hold points 5 and 2, the result is {2,
    // 1}, {5, 0}.
    std::vector<std::int32_t> entryOf(std::size_t(run.NumPoints > 0 ? run.NumPoints : 0), -1);
    for (long k = 0; k < index.count(); ++k) entryOf[std::size_t(index.entry(k).Point)] = std::int32_t(k);
    std::vector<RunPoint> points;
    points.reserve(std::size_t(index.count()));
    for (std::size_t p = 0; p < entryOf.size(); ++p)
        if (entryOf[p] >= 0) points.push_back({long(p), entryOf[p]});
    return points;
}
