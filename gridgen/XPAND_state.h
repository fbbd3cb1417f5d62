// The working state of one Xpand generation, shared by its set-up
// (XPAND_init), its stepping (XPAND_point) and the node estimation
// (XPAND_estimate).  Set-up values are fixed by XpandInit for the run.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gridgen/GRIDXTYP.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"

namespace XpandState {

constexpr const char* Module = "XPAND";

// Set-up.
extern std::int16_t NumXcoords;       // grid.xsize()
extern std::int16_t NumYcoords;       // grid.ysize()
extern std::int32_t TotalGridPoints;  // NumXcoords * NumYcoords
extern std::int32_t NumPoints;        // points in the store
extern float GridXmin, GridXmax, GridYmin, GridYmax;
extern float SpacingRadius;    // radius of the circle holding the data area per sampled point
extern float Spacing2;         // (2 * SpacingRadius)^2: the nominal point spacing, squared
extern float DistanceCutoff2;  // Spacing2 * DensityFraction^2
extern float EdgeCutoff2;      // Spacing2 * EdgeFraction^2

// Progress: the node to do next and the counters behind the statistics.
// The scan and shell totals are kept in 64 bits: a run over millions of
// points with wide cutoffs can examine more than 2^31 points in all.
extern std::int16_t xIndex;
extern std::int16_t yIndex;
extern std::int32_t NumberDone;
extern std::int64_t TotalScanned;
extern std::int64_t TotalShells;

// Every usable point filed under its nearest node.
extern GridXType PointIndex;

// The coordinates of index entry k, copied from the point store after the
// sort (null when there was no memory for them).
struct EntryPosition {
    float x, y;
};
extern std::unique_ptr<EntryPosition[]> EntryXY;

// Where each node's cell lies in the sorted index: cell (ix, iy) is entry
// ix * NumYcoords + iy, holding the entries first ... first + count - 1.
// `memo` is the cell's slot in CellMemos when the cell is crowded, else -1.
// Empty when the grid has too many nodes for a table: the estimation then
// searches the index cell by cell.
struct CellEntries {
    std::int32_t first;
    std::int32_t count;
    std::int32_t memo;
};
extern std::vector<CellEntries> Cells;

// With the cell table, the next cell holding points along each row and
// column, so that a ring's side steps over empty cells at once: cell
// (ci, cj) up to the end of its row gives RowNext[cj * (NumXcoords + 1) + ci],
// the first non-empty ci' >= ci (NumXcoords when none); ColumnNext[ci *
// (NumYcoords + 1) + cj] likewise along the column.  A search whose node
// lies where nothing stops it (grid lines that coincide) otherwise visits
// every cell of the grid for every node.
extern std::vector<std::int16_t> RowNext;
extern std::vector<std::int16_t> ColumnNext;

// What examining a run of points leaves: per octant the nearest point (the
// first in examination order among equally near ones) and its squared
// distance, the nearest squared distance of all and the number examined.
struct Tally {
    std::int32_t OctantPoint[8];
    float OctantDist2[8];
    float NearestDist2;
    std::int32_t PointsConsidered;
};

// A cell of at least CrowdedCell points keeps its tally for the node
// position that scanned it last: nodes at the same position (grid lines that
// coincide, as before any data set has laid them out) then take it over
// instead of examining every point again.
constexpr std::int32_t CrowdedCell = 256;
struct CellMemo {
    float xn, yn;  // the node position the tally is for
    bool valid;
    Tally tally;
};
extern std::vector<CellMemo> CellMemos;

// Takes the grid lines for NearestNode (after the Grid* extremes are set).
void PrepareNearestNode(const SurfaceGrid& grid);
// The nearest node (ix, iy) of the point (x, y) on the grid last prepared;
// 0 when the point lies beyond the distance cutoff of the grid's border
// along either axis.
int NearestNode(float x, float y, int& ix, int& iy);

// The estimate for node (xIndex, yIndex): 1 with the height in z, or 0 when
// the node gets none.  Adds to TotalScanned and TotalShells.
int EstimateNode(const SurfaceGrid& grid, const ScatData& data, float& z);

}  // namespace XpandState
