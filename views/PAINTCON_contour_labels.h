// The 2d map's contour labels: each highlighted line's level written along
// it, the line broken under the label (views/PAINTCON_label_layout.h says
// where).  The labels are laid out at every paint from the saved line
// store, for the text size and the visible area of that paint, so that they
// fit at every zoom and on every surface; the store itself keeps the
// unbroken lines.
#pragma once

#include <vector>

#include "contour/SAVELINE.h"
#include "platform/gdi.h"

// Where one level's points start in SavedLines2d: the trace notes it before
// each level, and the store's reset forgets it.
struct SavedLevelRun {
    long start = 0;   // the level's first entry in the store
    float level = 0;  // in the grid's z units
    int pen = 1;      // the pen code of its drawn parts; 2 is highlighted
};
extern std::vector<SavedLevelRun> SavedLevels2d;

// Draws the saved store as ReplaySavedLines does, but with the lines of the
// highlighted levels broken where their labels go, then the labels, which
// stay inside `visible` (the store's logical units).
void DrawLabelledContours(HDC dc, const SaveLineType& store, const std::vector<SavedLevelRun>& runs,
                          const RECT& visible);
