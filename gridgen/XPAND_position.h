// The node estimation at any position, and everything it found on the way.
//
// A search is made at a place: the centre cell (ix, iy) where the ring
// search starts, the position (x, y) from which every distance is measured
// (the octants, the squared distances, the stop test of each side of a ring,
// the cutoffs), and one index entry left out of the search (-1: none).
//
//   Node (ix, iy): the centre is the node, the position its grid lines, and
//     nothing is left out; the search is the node's own, and its estimate is
//     the node's height, bit for bit.
//   Leave-one-out at index entry k: the centre is the node the point of
//     entry k is filed under (its nearest node), the position is the point
//     itself, and entry k is left out.  Everything else is as for a node: the
//     run's cutoffs, made from all the points, the scan ratio, the acceptance
//     and the inverse-distance-squared weights.  Another point at the same
//     position is a point on the position, whose height is the estimate.
//
// The place of a point is made here and nowhere else, so that a change of
// the coordinates the run keeps (large surveys) is made in one place.
#pragma once

#include "gridgen/XPAND_run.h"
#include "gridgen/XPAND_scratch.h"
#include "model/SCATDATA.h"

struct XpandPlace {
    int ix, iy;         // the centre cell
    float x, y;         // the position
    long leftOut = -1;  // the index entry not examined, or -1
};

// The rule of the acceptance test that decided, in the order it is tried.
enum class XpandRule {
    NoPoint,               // the search found no point at all
    BeyondDistanceCutoff,  // the nearest point is beyond the distance cutoff: none
    WithinEdgeCutoff,      // the nearest point is within the edge cutoff: an estimate
    EmptyHalfPlane,        // four neighbouring octants are empty: none
    Surrounded,            // no four neighbouring octants are empty: an estimate
};

// Whether the rule gives an estimate.
inline bool XpandRuleEstimates(XpandRule rule) {
    return rule == XpandRule::WithinEdgeCutoff || rule == XpandRule::Surrounded;
}

struct XpandFindings {
    XpandTally tally;  // per octant the nearest point; the nearest of all; the count
    int shell = 0;     // the ring at which every side had stopped
    XpandRule rule = XpandRule::NoPoint;
    int emptyOctants[4] = {-1, -1, -1, -1};  // EmptyHalfPlane: the four, counter-clockwise
    bool estimated = false;
    int onPosition = -1;  // estimated: the first octant (numeric order) whose point lies on the position
    float z = 0;          // estimated: the height, in the point store's adjusted units
};

// The place of node (ix, iy).
XpandPlace XpandNodePlace(const XpandRun& run, int ix, int iy);
// The leave-one-out place of index entry k.
XpandPlace XpandEntryPlace(const XpandRun& run, const ScatData& data, long k);
// The position of point p as a run measures it, and of the point of index
// entry k (from the run's copy of the positions when it has one).  Inline:
// the ring search reads every position it examines through the second.
inline void XpandPointPosition(const ScatData& data, long p, float& x, float& y) {
    x = data.x(p);
    y = data.y(p);
}
inline void XpandEntryPosition(const XpandRun& run, const ScatData& data, long k, float& x, float& y) {
    if (run.EntryXY) {
        x = run.EntryXY[k].x;
        y = run.EntryXY[k].y;
        return;
    }
    XpandPointPosition(data, run.PointIndex->entry(k).Point, x, y);
}

// The search at `place`.  Reads the run and the points; adds to the
// scratch's counters and memos, which belong to the caller.
XpandFindings XpandSearchAt(const XpandRun& run, const ScatData& data, const XpandPlace& place, XpandScratch& scratch);

// The run for checking the grid: the points filed as the last generation
// filed them, with its settings (the program's settings when nothing has been
// generated), over the grid's lines as they are now.  Its cutoffs and its
// index are those the grid was made with, as long as neither the points nor
// the lines have changed since.  The run is kept, and made again only when
// the points (their revision), the lines or those settings have changed.
const XpandRun& XpandCheckingRun(const SurfaceGrid& grid, const ScatData& data);
