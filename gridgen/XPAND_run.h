// One Xpand generation as an object: made by XpandInit (the set-up and the
// presort, fixed for the run), stepped node by node by XpandPoint.  The
// node estimation (gridgen/XPAND_estimate.h) reads a run and never changes
// it; what it changes is the scratch of the caller.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gridgen/GRIDXTYP.h"
#include "gridgen/XPAND_lines.h"
#include "gridgen/XPAND_scratch.h"
#include "gridgen/XPAND_settings.h"

// The module name of the generation's assertion reports.
constexpr const char* XpandModule = "XPAND";

// A cell of at least this many points keeps a memo of its tally in each
// worker's scratch (gridgen/XPAND_scratch.h).
constexpr std::int32_t XpandCrowdedCell = 256;

class XpandRun {
public:
    // An idle run: no points, nothing to step.
    XpandRun() : PointIndex(std::make_unique<GridXType>(0)) {}
    XpandRun(XpandRun&&) noexcept = default;
    XpandRun& operator=(XpandRun&&) noexcept = default;
    XpandRun(const XpandRun&) = delete;
    XpandRun& operator=(const XpandRun&) = delete;

    XpandSettings Settings;  // as they were when the run was made

    // Set-up.
    std::int16_t NumXcoords = 0;       // grid.xsize()
    std::int16_t NumYcoords = 0;       // grid.ysize()
    std::int32_t TotalGridPoints = 0;  // NumXcoords * NumYcoords
    std::int32_t NumPoints = 0;        // points in the store
    float GridXmin = 0, GridXmax = 0, GridYmin = 0, GridYmax = 0;
    float SpacingRadius = 0;    // radius of the circle holding the data area per sampled point
    float Spacing2 = 0;         // (2 * SpacingRadius)^2: the nominal point spacing, squared
    float DistanceCutoff2 = 0;  // Spacing2 * DensityFraction^2
    float EdgeCutoff2 = 0;      // Spacing2 * EdgeFraction^2
    XpandLines xLines, yLines;  // the grid lines as generation reads them

    // Every usable point filed under its nearest node.
    std::unique_ptr<GridXType> PointIndex;

    // The coordinates of index entry k, copied from the point store after
    // the sort (null when there was no memory for them).
    struct EntryPosition {
        float x, y;
    };
    std::unique_ptr<EntryPosition[]> EntryXY;
    long EntryXYSize = 0;  // entries EntryXY has room for

    // Where each node's cell lies in the sorted index: cell (ix, iy) is
    // entry ix * NumYcoords + iy, holding the entries first ... first +
    // count - 1.  `memo` is the cell's slot in a scratch's CellMemos when
    // the cell is crowded, else -1.  Empty when the grid has too many nodes
    // for a table: the estimation then searches the index cell by cell.
    struct CellEntries {
        std::int32_t first;
        std::int32_t count;
        std::int32_t memo;
    };
    std::vector<CellEntries> Cells;
    std::int32_t CrowdedCells = 0;  // memo slots handed out

    // With the cell table, the next cell holding points along each row and
    // column, so that a ring's side steps over empty cells at once: cell
    // (ci, cj) up to the end of its row gives RowNext[cj * (NumXcoords + 1)
    // + ci], the first non-empty ci' >= ci (NumXcoords when none);
    // ColumnNext[ci * (NumYcoords + 1) + cj] likewise along the column.  A
    // search whose node lies where nothing stops it (grid lines that
    // coincide) otherwise visits every cell of the grid for every node.
    std::vector<std::int16_t> RowNext;
    std::vector<std::int16_t> ColumnNext;

    // Progress of the stepping: the node to do next, the nodes counted, and
    // the stepping's own scratch, whose counters are the run's totals.
    std::int16_t xIndex = 0;
    std::int16_t yIndex = 0;
    std::int32_t NumberDone = 0;
    XpandScratch Stepper;
    // The scratch of each worker thread of XpandPoints (by ParallelWorker()),
    // their counters added to the stepping's after every block.
    std::vector<XpandScratch> Workers;
};

// The nearest node (ix, iy) of the point (x, y) on the run's grid lines; 0
// when the point lies beyond the distance cutoff of the grid's border along
// either axis.
int NearestNode(const XpandRun& run, float x, float y, int& ix, int& iy);
