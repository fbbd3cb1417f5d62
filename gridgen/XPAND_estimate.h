// Xpand node estimation: the ring search over the grid's cells, the octant
// tables, the acceptance test and the inverse-distance-squared average.
//
// Notation.
//   Cell (ci, cj): the points whose nearest node is (ci, cj), listed from
//     the run's point index (its cell table, or a search of the index).
//   Centre (x0, y0) and position (xn, yn): the search starts at the centre's
//     cell and measures every distance from the position.  For a node both
//     are the node: (x0, y0) its indices, (xn, yn) its grid lines.
//   Ring s: the square of cells at index distance s from the centre, taken
//     as four sides (y grows upwards):
//
//            A: row y0 + s, columns x0 - s ... x0 + s (corners included)
//       C: column x0 - s                 D: column x0 + s
//          rows y0 - s + 1 ... y0 + s - 1 (corners excluded)
//            B: row y0 - s, columns x0 - s ... x0 + s
//
//     Together the sides cover the ring once.  Each ring handles the sides
//     in the order A, B, C, D, each side's cells in increasing index order,
//     each cell's points in index order: this order decides ties.
//   A side stops, for good, at the first ring where its row or column lies
//     outside the grid, or where the squared distance along its axis from
//     the position to its grid line is beyond the distance cutoff, or
//     (once a point has been found) beyond ScanRatio times the nearest
//     squared distance found so far, points found earlier in the same ring
//     included.  The search ends when all four sides have stopped; that
//     ring s is the node's "shell".
//   Octant of a point at offset (dx, dy) from the position: 4 if dy < 0,
//     plus 2 if dx < 0, plus 1 if |dy| > |dx|; counter-clockwise from +x the
//     octants run 0 1 3 2 6 7 5 4.  Each octant keeps its nearest point.
//   The node is inside the data, and gets an estimate, when the nearest
//     point is within the distance cutoff and either within the edge cutoff
//     or without four neighbouring empty octants (an empty half-plane).
#pragma once

#include "gridgen/XPAND_run.h"
#include "gridgen/XPAND_scratch.h"
#include "model/SCATDATA.h"

// The estimate for node (ix, iy) of the run: 1 with the height in z, or 0
// when the node gets none.  Reads the run and the points' heights; adds to
// the scratch's counters and memos, which belong to the caller.
int XpandEstimateNode(const XpandRun& run, const ScatData& data, int ix, int iy, XpandScratch& scratch, float& z);
