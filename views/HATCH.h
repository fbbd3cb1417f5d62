// Hatch: the hidden-surface mesh by the painter's method.
//
// Cell (i, j) is the quadrilateral of nodes (i, j), (i - 1, j), (i - 1, j - 1),
// (i, j - 1), for i in 1 .. nx - 1 and j in 1 .. ny - 1.  The cells are drawn
// as filled polygons from the back of the picture to the front, so nearer
// cells cover farther ones; the order depends only on the octant of Turn.
#pragma once

#include <cstdint>

#include "platform/gdi.h"
#include "views/XYGRID.h"

// One traversal of the cells: the i run, the j run (end exclusive) and
// which index is the outer loop.
struct HatchOrderType {
    std::int16_t istart, iend, istep;
    std::int16_t jstart, jend, jstep;
    std::int16_t order;  // 1: rows (j) outer, 2: columns (i) outer
};

constexpr std::int16_t HatchRowsOuter = 1;
constexpr std::int16_t HatchColumnsOuter = 2;

// The eight rows of the traversal table, one per octant of Turn, with the
// grid-dependent ends left at 0.
extern const HatchOrderType HatchOrder[8];

// The octant of a turn in degrees: the angle reduced into 0 .. 360 (so that
// -90 is 270), in steps of 45.
int HatchOctant(float turn);
// The octant's row completed for a grid of nx by ny nodes.
HatchOrderType HatchOrderRow(int octant, int nx, int ny);

// Draws the cells of the projected grid in the octant's order of Turn.
void Hatch(xyGridClass& grid, HDC& dc);

// Every how many grid lines the surface draws (SurveyMode::ShownLineStep).
int SurfaceLineStep(int nx, int ny);

// Calls cell(i, j) for every cell in the row's order.
template <class CellFunction>
void HatchTraverse(const HatchOrderType& row, CellFunction cell) {
    auto inRun = [](int k, int end, int step) { return step > 0 ? k < end : k > end; };
    if (row.order == HatchRowsOuter) {
        for (int j = row.jstart; inRun(j, row.jend, row.jstep); j += row.jstep)
            for (int i = row.istart; inRun(i, row.iend, row.istep); i += row.istep) cell(i, j);
    } else {
        for (int i = row.istart; inRun(i, row.iend, row.istep); i += row.istep)
            for (int j = row.jstart; inRun(j, row.jend, row.jstep); j += row.jstep) cell(i, j);
    }
}
