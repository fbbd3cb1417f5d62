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

// Whether both increments are greater than zero, also as floats.
bool GridIncrementsUsable(const GridLineFields& fields);

// OK: with fewer than 3 points message 24 and close; a non-positive
// increment (message 20), fewer than 3 lines (30), more than the grid takes
// or lines beyond the float range (8) keep the dialog open.  Otherwise the
// grid gets the new lines with every node undefined, the views are reset and
// the main window is asked for a new grid (command 7).
DialogOutcome GridLinesOK(HWND mainWindow, const GridLineFields& fields);

BOOL NEWGRIDLINESDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
