// The line sinks of the two views: each traced point scaled into logical
// units, recorded in the view's saved store and plotted with its pen code.
//
// Pen codes, shared by the sinks, the saved stores and PlotTo: 0 move,
// 1 normal line (SolidPen), 2 highlighted line (DottedPen).  The painter that
// loops over the levels sets each level's pen (and, on the surface, its
// height) through the sink before it traces the level.
#pragma once

#include "contour/CONTOUR.h"
#include "contour/SAVELINE.h"
#include "platform/gdi.h"

// Draws to (or moves to, pen 0) logical point (x, y) on `dc`, selecting the
// line's pen again before every drawn segment.
void PlotTo(HDC dc, int x, int y, int pen);
// Draws a saved store again: exactly the strokes its tracing drew.
void ReplaySavedLines(HDC dc, const SaveLineType& store);

// What both views' sinks share: the surface, the store and the level's pen.
class PlottingLineSink : public LineSink {
public:
    PlottingLineSink(const PlottingLineSink&) = delete;
    PlottingLineSink& operator=(const PlottingLineSink&) = delete;

    // Pen code of the drawn parts of the levels traced from now: 1 or 2.
    void SetPen(int pen) { ContourPen = pen; }

protected:
    PlottingLineSink(HDC dc, SaveLineType& store) : dc(dc), store(store) {}
    ~PlottingLineSink() = default;
    // Records and plots the point at (h, v) in user units.
    void RecordAndPlot(float h, float v, int draw);

private:
    HDC dc;
    SaveLineType& store;
    int ContourPen = 1;
};

// The 2d map: the points where they lie.
class MapLineSink final : public PlottingLineSink {
public:
    MapLineSink(HDC dc, SaveLineType& store) : PlottingLineSink(dc, store) {}
    void DoLineTo(float x, float y, int draw) override { RecordAndPlot(x, y, draw); }
};

// The 3d surface: each point at the level's height, through the surface
// transform of the rotation in force (views/ROTATE.h).
class SurfaceLineSink final : public PlottingLineSink {
public:
    SurfaceLineSink(HDC dc, SaveLineType& store) : PlottingLineSink(dc, store) {}
    // The level traced from now, in the grid's transformed z units.
    void SetLevel(float level) { CurrentLevel = level; }
    void DoLineTo(float x, float y, int draw) override;

private:
    float CurrentLevel = 0;
};
