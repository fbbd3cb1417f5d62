// NEWGRIDLINES, "Grid Line Coordinates": evenly spaced grid lines of the
// user's choice in place of the automatic ones.
//
// Coordinates are in the user's units: the point store's normalization is
// added to every coordinate shown and taken off the starts accepted (NOS data
// show and take packed degrees in the fields; the values here are decimal
// degrees).  The number of lines from start, increment and end is the number
// of whole steps rounded to the nearest integer, plus one.
#pragma once

#include "dialogs/DIALOGBX.h"

// The six coordinate fields as read.
struct GridLineFields {
    double xstart = 0, xincrement = 0, xend = 0;  // 186, 187, 188
    double ystart = 0, yincrement = 0, yend = 0;  // 189, 190, 191
};

// (end - start) / increment + 1.5, truncated toward zero and held to the
// 16-bit range the count fields take.
int GridLineCount(double start, double increment, double end);

// What OK lays out: the counts it has worked out from start, increment and
// end (and shown in the count fields), the starts and the increments.
struct GridLineLayout {
    int nx = 0, ny = 0;
    double xstart = 0, xincrement = 0;
    double ystart = 0, yincrement = 0;
};

// Whether both increments are greater than zero, also as floats.
bool GridIncrementsUsable(double xincrement, double yincrement);

// OK once the fields are read: with fewer than 3 points message 24 and
// close; a non-positive increment (message 20), fewer than 3 lines (30) or
// more than the grid takes (8) keep the dialog open, and so do lines that
// would leave the float range (30) or fall on one another in its rounding
// (20).  Otherwise the grid gets the new lines with every node undefined,
// the views are reset and the main window is asked for a new grid (command 7).
DialogOutcome GridLinesOK(HWND mainWindow, const GridLineLayout& layout);

BOOL NEWGRIDLINESDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
