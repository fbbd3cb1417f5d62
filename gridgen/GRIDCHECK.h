// How well a grid honours its data.
//
// For every point that took part in generation (the run's index: sampled,
// usable, within reach of the grid):
//   - its residual: z minus the grid's height at the point, the height taken
//     bilinearly between the nodes of the grid cell the point lies in;
//   - its cross-validation residual: z minus the height the run estimates at
//     the point with the point itself left out (gridgen/XPAND_position.h).
// Heights are in the point store's adjusted units; a residual is the same in
// input units.  The summary gives the count, mean, root mean square and the
// largest absolute residual, over the points that have one.
#pragma once

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "base/UTILITYS.h"
#include "gridgen/XPAND_run.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"

struct PointCheck {
    long point;       // index in the point store
    bool found;       // a height was found at the point
    double height;    // found: the grid's or the estimated height (adjusted units)
    double residual;  // found: z - height
};

// The checks of many points.  Sizing it leaves the elements as they are, so
// that the worker threads that fill them are the first to touch its memory,
// each its own part, instead of the caller clearing all of it beforehand.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
    UninitializedAllocator() = default;
    template <class U>
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
using PointChecks = std::vector<PointCheck, UninitializedAllocator<PointCheck>>;

// The grid's height at (x, y), bilinear in the cell of grid lines that holds
// the point: false outside the outermost lines, or when a node the point
// needs is undefined or holds the value given to nodes without an estimate
// ("Set undefined grid loc'n to:").  A node is needed when its weight is not
// 0, so that a point on a grid line needs only the two nodes on the line, and
// a point on a node only that node.
bool GridHeightAt(const SurfaceGrid& grid, float x, float y, double& z);

// The index entry of point p in the run, or -1 when p took no part.
long RunEntryOfPoint(const XpandRun& run, long p);
// The points of the run, in the order of the store, with their index entries.
struct RunPoint {
    long point;
    long entry;
};
std::vector<RunPoint> RunPointsInStoreOrder(const XpandRun& run);

// The checks of every point of the run, in the order of the point store.
PointChecks GridResiduals(const XpandRun& run, const SurfaceGrid& grid, const ScatData& data);
// The leave-one-out estimates, on the worker threads (the same for any
// number of them).  `observer`, when given, is told the points done of all,
// on the calling thread.
PointChecks CrossValidation(const XpandRun& run, const ScatData& data, ProgressCallback observer = nullptr);
// One point's check, by its index entry.
PointCheck GridResidualOf(const XpandRun& run, const SurfaceGrid& grid, const ScatData& data, long entry);
PointCheck CrossValidationOf(const XpandRun& run, const ScatData& data, long entry);

struct CheckSummary {
    long points = 0;         // points checked
    long found = 0;          // of those, with a residual
    double mean = 0;         // of the residuals
    double rms = 0;          // root mean square
    double largest = 0;      // the largest absolute residual
    long largestPoint = -1;  // the point that has it (the first of equals), -1 when none
};
CheckSummary SummariseChecks(const PointChecks& checks);
