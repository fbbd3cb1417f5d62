// Contour levels, the highlight rule, the surface z-ratio and the two stores
// of traced contour points.
#pragma once

#include <cstdint>

#include "contour/SAVELINE.h"

extern float ContourLines[100];        // ascending levels in the grid's own z units
extern std::int16_t NumberOfContours;  // valid entries, 1..100
extern const std::int16_t MaxContourLines;
extern std::int16_t PenHighLite;   // level k is highlighted when k % PenHighLite == PenHighLite - 1
extern std::int16_t SurfaceRatio;  // 0..200 percent
extern float ZRatio;               // SurfaceRatio * 0.01

extern SaveLineType SavedLines2d;
extern SaveLineType SavedLines3d;

// Evenly spaced levels over the grid's z range for the current NumberOfContours.
void ContourLinesSet();
// NumberOfContours = count (1 ... MaxContourLines) and that many even levels;
// on a grid without z range, levels, count and stores stay as they were.
void ContourLinesSpread(int count);
// Levels from start in steps of increment up to end; sets NumberOfContours.
void ContourLinesSet(float& start, float& increment, float& end);
// Whether level k is drawn with the highlight pen.
bool LevelIsHighlighted(int k);
// Empties both saved stores, the 2d store first.
void PaintContourReset();
// Moves every level by `change` (in double, held as a float): the levels
// follow the heights into a z frame moved by that much.
void ContourLinesShift(double change);
int PaintSurfaceRatio();
int PaintSurfaceRatio(int percent);
