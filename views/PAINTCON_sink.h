// The line sink: where the contour tracer's points go.
//
// LineMode 1 draws on the 2d map and records in SavedLines2d, 0 places the
// points on the rotated 3d surface and records in SavedLines3d, 2 writes them
// to the DXF file.  Pen codes: 0 move, 1 normal line, 2 highlighted line.
#pragma once

#include <cstdint>

#include "contour/CONTOUR.h"
#include "platform/gdi.h"

extern std::int16_t LineMode;    // 0 3d surface, 1 2d map, 2 DXF file
extern float CurrentLevel;       // the level being traced: the points' z on the 3d surface
extern std::int16_t ContourPen;  // pen code of the drawn parts: 1 normal, 2 highlighted

// DoLineTo (declared with the tracer in contour/CONTOUR.h) routes one
// polyline point, in grid coordinates, draw 0 starting a polyline.

// The DXF writer's end of mode 2: one traced point for the DXF file.  The
// writer (files/DXFOUT) sits above the views and defines it.
void OutputDXFContourLine(float x, float y, int draw);
// Draws to (or moves to, pen 0) a logical point on PaintDC.
void PlotTo(int x, int y, int pen);
// LineMode = 2.
void SetDXFoutputMode();

// The surface PlotTo draws on; set by the painters at the start of a paint.
extern HDC PaintDC;

// Sends every DoLineTo point unchanged to `hook` instead of routing it by
// LineMode; a null hook restores the routing.  Tests and benchmarks receive
// the tracer's output this way.
using LineSinkHook = void (*)(void* context, float x, float y, int draw);
void SetLineSinkHook(LineSinkHook hook, void* context);
