// Contour levels, the highlight rule, the surface z-ratio and the two stores
// of traced contour points.
#pragma once

#include <cstdint>

#include "contour/SAVELINE.h"

// The contour levels as one value: the window's (ShownLevels), or any other
// set handed to whoever traces them.
struct ContourLevels {
    static constexpr std::int16_t MaxContourLines = 100;  // capacity of ContourLines; never changed

    float ContourLines[MaxContourLines] = {};  // ascending levels in the grid's own z units
    std::int16_t NumberOfContours = 10;        // valid entries, 1 ... MaxContourLines
    std::int16_t PenHighLite = 5;              // level k is highlighted when k % PenHighLite == PenHighLite - 1

    // Whether level k is drawn with the highlight pen.
    bool Highlighted(int k) const { return PenHighLite > 0 && k % PenHighLite == PenHighLite - 1; }
    // The pen code of level k's drawn parts: 2 highlighted, else 1.
    int Pen(int k) const { return Highlighted(k) ? 2 : 1; }
};

// The levels the window shows; the shell owns them (shell/TESSORAL_globals.cpp)
// and hands them to the painters, the DXF writer and the dialogs.
extern ContourLevels ShownLevels;

extern std::int16_t SurfaceRatio;  // 0..200 percent
extern float ZRatio;               // SurfaceRatio * 0.01

extern SaveLineType SavedLines2d;
extern SaveLineType SavedLines3d;

// Evenly spaced levels over the grid's z range for levels.NumberOfContours.
void ContourLinesSet(ContourLevels& levels);
// NumberOfContours = count (1 ... MaxContourLines) and that many even levels;
// on a grid without z range, levels, count and stores stay as they were.
void ContourLinesSpread(ContourLevels& levels, int count);
// Levels from start in steps of increment up to end; sets NumberOfContours.
void ContourLinesSet(ContourLevels& levels, float& start, float& increment, float& end);
// Empties both saved stores, the 2d store (and its finer zoomed store) first.
void PaintContourReset();
// Moves every level by `change` (in double, held as a float): the levels
// follow the heights into a z frame moved by that much.
void ContourLinesShift(ContourLevels& levels, double change);
int PaintSurfaceRatio();
int PaintSurfaceRatio(int percent);
