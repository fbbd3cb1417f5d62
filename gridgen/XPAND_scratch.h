// What one worker of the node estimation keeps from node to node: the memo
// of the crowded cells it has examined and the counters behind the progress
// statistics.  The run itself stays read-only while nodes are estimated, so
// every worker brings its own scratch; the counters of several workers are
// summed in row order.
#pragma once

#include <cstdint>
#include <vector>

class XpandRun;

// What examining a run of points leaves: per octant the nearest point (the
// first in examination order among equally near ones) and its squared
// distance, the nearest squared distance of all and the number examined.
struct XpandTally {
    std::int32_t OctantPoint[8];  // index in the point store; -1 when none
    float OctantDist2[8];
    float NearestDist2;
    std::int32_t PointsConsidered;
};

// A crowded cell's tally for the position that examined it last: positions
// that coincide (grid lines that coincide, as before any data set has laid
// them out) take it over instead of examining every point again.
struct XpandCellMemo {
    float xn, yn;  // the position the tally is for
    bool valid;
    XpandTally tally;
};

class XpandScratch {
public:
    // Empty memos, one per crowded cell of `run`, and zero counters.  A
    // scratch serves one run only: its memos hold that run's points.
    void Prepare(const XpandRun& run);

    std::vector<XpandCellMemo> CellMemos;  // by the cell's memo slot
    std::int64_t TotalScanned = 0;         // points examined, over all nodes estimated
    std::int64_t TotalShells = 0;          // rings at which the searches stopped, summed
};
