// Grid line set-up: where the lines of Zgrid lie before a grid is generated.
//
// After a data load the grid is sized from the number of points
// (DefaultGridSize), its lines are spread evenly over the data's extent and
// every node is cleared to undefined (InitializeGrid).  The grid line dialog
// sets lines of its own choice through SetGridXY.  Coordinates are in the
// point store's normalized units.
#pragma once

#include <optional>

#include "model/SURFGRID.h"  // UndefinedHeight: what ZapZgrid writes
#include "platform/types.h"
#include "resources/message_ids.h"

// First line and spacing of each axis; kept between loads.
extern float GridXorigin;
extern float GridXincrement;
extern float GridYorigin;
extern float GridYincrement;

// Large surveys: the first line and spacing of each axis as the user gave
// them, in double (relative to the point store's origin), from which
// FillGridXY lays each line out; `given` false lays them from the four floats.
struct WideGridLines {
    bool given = false;
    double xorigin = 0, xincrement = 0, yorigin = 0, yincrement = 0;
};
extern WideGridLines GridLinesWide;

// Full set-up after a data load; 1 on success, 0 (back in the start-up state)
// when the data are refused: fewer than 3 points (message 5), or no extent
// in x or y (message 7).
int InitializeGrid(HWND& window);
// Origins and spacings from the point store's extent and the grid's dimensions;
// 1 when set, 0 (after message 7, nothing changed) when the data span no
// range in x or y, or a range whose grid lines would leave the float range.
int DefaultxyCoords();
// Writes Zgrid's line coordinates from the origins and spacings.
void FillGridXY();
// Whether `count` lines from `origin`, each the previous one plus `increment`
// added in single precision, are finite and each beyond the one before:
// nothing when they are, else the message that refuses them
// (GridIncrementNotPositive for an increment that is not a positive number or
// is lost in the rounding of a line, GridLineCountOutOfRange for lines that
// leave the float range).
std::optional<Message> GridLinesFit(float origin, float increment, int count);
// The spacing, as a float, of `count` lines from `origin` to `last` laid out
// as FillGridXY lays them: (last - origin) / (count - 1), raised by the
// least amount that lets the accumulated last line reach `last`.
float EnclosingIncrement(float origin, float last, int count);
// Stores the four values, clears every node and lays the lines out; returns 1.
// Lines that would not all be finite for Zgrid's dimensions are refused with
// GridLinesFit's message and change nothing: returns 0.
int SetGridXY(float xorigin, float xincrement, float yorigin, float yincrement,
              const WideGridLines& wide = WideGridLines());
// Every stored node of Zgrid becomes undefined.
void ZapZgrid();
// Grid nodes per data point aimed at by DefaultGridSize, 1 ... 20 (message 21 outside).
int GridSizeRatio();
int GridSizeRatio(int ratio);
// A square grid of sqrt(points x ratio) lines, held within 10 ... 125 (in
// large mode 10 ... 2,000); false (after message 40) when memory cannot hold it.
bool DefaultGridSize();

// The generation's value for nodes without an estimate, which InitializeGrid
// sets back to UndefinedHeight: a setting of the grid generation (gridgen/
// XPAND.h), which sits above the model and defines it.  Returns the previous value.
float XpandUndefinedZ(float z);
