// Large surveys zoomed in: the contours of the cells that can be seen traced
// again, in logical units `factor` times finer than the view's, so that a
// few cells of a grid of thousands of lines show their lines as smoothly as
// a small grid shows its own.
//
// A point at view logical (X, Y) before truncation (LogicalX, LogicalY) is
// held at ((X - visible.left) * factor, (Y - visible.top) * factor), floored;
// while the store is drawn the surface's window is the view's window in
// those units (the same mapping), and the view's window is put back after.
#pragma once

#include <vector>

#include "contour/SAVELINE.h"
#include "platform/gdi.h"
#include "views/PAINTCON_contour_labels.h"
#include "views/PAINTCON_levels.h"

// The finer store, with its level runs as SavedLevels2d keeps them, and what
// it was traced for: the view's visible rectangle and the factor.
struct ZoomedContourStore {
    SaveLineType lines;
    std::vector<SavedLevelRun> levels;
    RECT visible;
    int factor = 0;  // 0 while nothing is traced
};
extern ZoomedContourStore ZoomedContours;

// The factor for the view's visible rectangle and window: a power of two,
// 1 where the saved lines serve (large surveys off, the map not zoomed in,
// or finer units that would not stay well inside 16 bits).
int ZoomedContourFactor();
// Draws the visible cells' contours of `levels` in units `factor` (> 1)
// times finer, tracing them first unless the store holds them for this
// visible rectangle and factor; labelled as DrawLabelledContours does.
// False, with nothing drawn, when there was no memory for the cells.
bool DrawZoomedContours(HDC dc, const ContourLevels& levels, bool labelled, int factor);
// Empties the store (with SavedLines2d).
void ResetZoomedContours();

// The grid lines' side of the same finer units: node indices of the cells
// that can be seen (with one more on each side), a grid line's position in
// finer units, and the surface's window in them (SetCurrentWin puts the
// view's back).
struct CellRange {
    int i0 = 0, i1 = 0, j0 = 0, j1 = 0;
};
CellRange VisibleCellRange();
int ZoomedX(float x, int factor);
int ZoomedY(float y, int factor);
void ApplyZoomedWindow(HDC dc, int factor);
