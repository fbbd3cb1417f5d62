// The contour tracer: every line of one level over a grid, point by point.
//
// Notation.
//   Nodes are (i, j) with x index i growing to the right and y index j
//   growing upward.  A node is high when its height is above the level and
//   low otherwise: a node exactly at the level, and an undefined node
//   (negative height), is low.
//
//   The pair (H, L) is an edge between two neighbouring nodes of one grid
//   line, H high and L low; the line being traced crosses it.  H is held in
//   XHigh, YHigh and L in XLow, YLow.
//
//   Locate codes the position of a node relative to another as
//   (dx + 1) + 3 (dy + 1), 0 ... 8, with 4 the node itself.  For a pair it is
//   H's position relative to L: 1 (H below), 3 (left), 5 (right) or 7 (above).
//   The step tables (LocateStepX, LocateStepY) turn a code into the step from
//   the edge L-H into the cell on the left of the direction L -> H: the cell
//   the line enters next.
//
//       N ----- Q          N = L + step (XNext, YNext)
//       |   M   |          Q = N + step of H relative to N = H + step
//       L ----- H          (XMidNext, YMidNext)
//         ^ entry, here Locate 5: the line travels upward
//
//   The cell centre M lies midway between H and N; its height ZMid is the
//   mean of the four corners.  The diagonals split the cell into the
//   triangles (H, L, M), (Q, H, M), (N, Q, M) and (L, N, M); the line enters
//   in (H, L, M) and, with a low centre, turns through (Q, H, M), (N, Q, M),
//   (L, N, M) in that order, with a high centre the other way round.  It
//   leaves through the first outer edge whose ends lie on opposite sides of
//   the level, which becomes the next pair.  Saddles are settled by ZMid.
//
//   Switches: a crossing with Locate 5 (a row edge, H on the right) sets the
//   switch of H.  Meeting a set switch again means the line has closed, and
//   the interior scan starts only at unswitched row crossings, so each line
//   is traced exactly once.
//
// Output, through the sink's DoLineTo(x, y, draw) only, x and y in the grid's coordinates:
// draw 0 starts a polyline, 1 continues it.  The higher ground lies to the
// right of the direction of travel.  Lines entering from the boundary come
// first, found by walking the boundary counter-clockwise from the bottom left
// corner; then closed lines, found by scanning the inner rows from the bottom,
// each from the left; a closed line ends by repeating its first point.  The
// pen is lifted (the next point starts a new polyline) wherever a crossing's
// low end is undefined, so lines never run next to an undefined node.
//
// Each call traces with a state of its own (the pair, the pen, the switches),
// so traces of different grids or levels never meet.
#pragma once

#include "contour/CONTOUR_tracer.h"
#include "model/SURFGRID.h"

// Where the tracer's points go: the 2d map, the 3d surface, a DXF file, a
// test's recorder.  Whoever loops over the levels sets a sink's per-level
// state (level, pen) through the sink itself before each trace.
class LineSink {
public:
    // One polyline point in the grid's coordinates; draw 0 starts a polyline.
    virtual void DoLineTo(float x, float y, int draw) = 0;

protected:
    LineSink() = default;
    LineSink(const LineSink&) = default;
    LineSink& operator=(const LineSink&) = default;
    ~LineSink() = default;  // sinks are never owned through this interface
};

// Traces every line of `level`, handing each point to `sink`: a LineSink, or
// a sink of a final type, whose DoLineTo the tracer then calls directly.  A
// caller that has switched the grid's view transform on passes a level
// transformed with grid.zmap.
template <class Sink>
void Contour(const SurfaceGrid& grid, float level, Sink& sink) {
    ContourTracer<Sink>(grid, level, sink).TraceLevel();
}
extern template void Contour<LineSink>(const SurfaceGrid& grid, float level, LineSink& sink);
