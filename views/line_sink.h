// The line sink: where the contour tracer's points go.
//
// LineMode 1 draws on the 2d map and records in SavedLines2d, 0 places the
// points on the rotated 3d surface and records in SavedLines3d, 2 writes them
// to the DXF file.  Pen codes: 0 move, 1 normal line, 2 highlighted line.
#pragma once

#include <cstdint>

extern std::int16_t LineMode;
extern float CurrentLevel;
extern std::int16_t ContourPen;

void DoLineTo(float x, float y, int draw);
void PlotTo(int x, int y, int pen);
void SetDXFoutputMode();
