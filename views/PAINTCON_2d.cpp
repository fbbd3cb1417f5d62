// The 2d contour map: grid lines, contours, data points, title, corners.
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "contour/CONTOUR.h"
#include "gridgen/XPAND.h"
#include "model/SCATDATA.h"
#include "model/survey_mode.h"
#include "views/PAINTCON.h"
#include "views/PAINTCON_mapping.h"
#include "views/PAINTCON_contour_labels.h"
#include "views/PAINTCON_pens.h"
#include "views/PAINTCON_zoomed_contours.h"

namespace {

// The grid-line drawer's open run: whether one is open, and its last node.
int runState = 0;
int runEndX = 0, runEndY = 0;

// One node of a grid line.  Each maximal run of defined nodes along a line
// becomes one segment from its first to its last node; undefined nodes
// break the line; the run left open by the previous line is closed first.
void DrawGridRun(HDC& dc, int X, int Y, float z, int& callerState) {
    if (callerState != runState) {
        LineTo(dc, runEndX, runEndY);
        runState = 0;
    }
    if (z < 0) {
        if (runState == 1) LineTo(dc, runEndX, runEndY);
        callerState = 0;
    } else {
        if (runState == 0) MoveTo(dc, X, Y);
        callerState = 1;
    }
    runEndX = X;
    runEndY = Y;
    runState = callerState;
}

// Large surveys draw every step'th grid line: about 125 a side of the view
// at most, however many the grid has (the zoom shows more of them).
int GridLineStep() {
    const PORT whole = WholePictureWindow(), shown = WindowPort();
    const double zoom = shown.xExtent != 0 ? std::fabs(double(whole.xExtent) / double(shown.xExtent)) : 1;
    return CurrentSurveyMode().ShownLineStep(std::max(Zgrid.xsize(), Zgrid.ysize()), zoom);
}

// The grid lines of nodes i0 .. i1 by j0 .. j1, every step'th of the whole
// grid's, at the positions xs[i - i0] and ys[j - j0].
void DrawGridLineRuns(HDC& dc, const CellRange& cells, const int* xs, const int* ys, int step) {
    const auto first = [step](int from) { return (from + step - 1) / step * step; };
    int state = 0;
    for (int i = first(cells.i0); i <= cells.i1; i += step) {
        state = 0;
        for (int j = cells.j0; j <= cells.j1; ++j)
            DrawGridRun(dc, xs[i - cells.i0], ys[j - cells.j0], Zgrid.z(i, j), state);
    }
    for (int j = first(cells.j0); j <= cells.j1; j += step) {
        state = 0;
        for (int i = cells.i0; i <= cells.i1; ++i)
            DrawGridRun(dc, xs[i - cells.i0], ys[j - cells.j0], Zgrid.z(i, j), state);
    }
    state = 0;
    DrawGridRun(dc, 0, 0, -99, state);
}

// A zoomed large survey's grid lines in the finer units of its contours
// (ZoomedContourFactor), the visible cells' only, so that lines and
// contours meet at the nodes and the pen's width of one unit stays thin.
void DrawZoomedGridLines(HDC& dc, int factor) {
    const CellRange cells = VisibleCellRange();
    const int nx = cells.i1 - cells.i0 + 1, ny = cells.j1 - cells.j0 + 1;
    std::vector<int> xs(static_cast<std::size_t>(nx)), ys(static_cast<std::size_t>(ny));
    for (int i = 0; i < nx; ++i) xs[i] = ZoomedX(Zgrid.x(cells.i0 + i), factor);
    for (int j = 0; j < ny; ++j) ys[j] = ZoomedY(Zgrid.y(cells.j0 + j), factor);
    ApplyZoomedWindow(dc, factor);
    DrawGridLineRuns(dc, cells, xs.data(), ys.data(), GridLineStep());
    SetCurrentWin(dc);
}

void DrawGridLines(HDC& dc, const ContourOptionsType& options) {
    HGDIOBJ kept = nullptr;
    if (!options.BlackWhite) kept = SelectObject(dc, BluePen);
    if (const int factor = ZoomedContourFactor(); factor > 1) {
        DrawZoomedGridLines(dc, factor);
        if (!options.BlackWhite) SelectObject(dc, kept);
        return;
    }
    const int nx = Zgrid.xsize(), ny = Zgrid.ysize();
    std::unique_ptr<int[]> xScaled(new (std::nothrow) int[std::size_t(nx)]);
    std::unique_ptr<int[]> yScaled(new (std::nothrow) int[std::size_t(ny)]);
    if (!xScaled) DoAssert("xScaled != 0", "PAINTCON", __LINE__);
    if (!yScaled) DoAssert("yScaled != 0", "PAINTCON", __LINE__);
    if (xScaled && yScaled) {
        for (int i = 0; i < nx; ++i) xScaled[i] = ScaleX(Zgrid.x(i));
        for (int j = 0; j < ny; ++j) yScaled[j] = ScaleY(Zgrid.y(j));
        DrawGridLineRuns(dc, CellRange{0, nx - 1, 0, ny - 1}, xScaled.get(), yScaled.get(), GridLineStep());
    }
    if (!options.BlackWhite) SelectObject(dc, kept);
}

// Traced once into SavedLines2d, replayed from it afterwards.  The trace
// draws as it goes when the store is all there is to draw: with the labels,
// or with the finer re-trace of a zoomed large survey, it only fills the
// store, and what is drawn is drawn afterwards.
void DrawContours(HDC dc, const ContourLevels& levels, bool labelled) {
    const int finer = ZoomedContourFactor();
    const bool drawnByTrace = !labelled && finer == 1;
    if (SavedLines2d.Size() == 0) {
        SavedLevels2d.clear();
        MapLineSink sink(drawnByTrace ? dc : nullptr, SavedLines2d);
        for (int k = 0; k < levels.NumberOfContours; ++k) {
            SavedLevels2d.push_back(SavedLevelRun{SavedLines2d.Size(), levels.ContourLines[k], levels.Pen(k)});
            sink.SetPen(levels.Pen(k));
            Contour(Zgrid, levels.ContourLines[k], sink);
        }
        if (drawnByTrace) return;
    }
    if (finer > 1 && DrawZoomedContours(dc, levels, labelled, finer)) return;
    if (labelled)
        DrawLabelledContours(dc, SavedLines2d, SavedLevels2d, VisibleRect());
    else
        ReplaySavedLines(dc, SavedLines2d);
}

// The previous drawn data point, for connecting lines.
int lastX = 0, lastY = 0;

void DrawDataPoints(HDC& dc, const ContourOptionsType& options) {
    HGDIOBJ kept = nullptr;
    if (!options.BlackWhite) kept = SelectObject(dc, RedPen);
    const long step = XpandSample() > 0 ? XpandSample() : 1;
    for (long k = 0; k < ScatterData.Size(); k += step) {
        const int X = ScaleX(ScatterData.x(k)), Y = ScaleY(ScatterData.y(k));
        MarkDataPoint(dc, X, Y, k);
        if (options.ConnectPoints) {
            if (k != 0) {
                MoveTo(dc, lastX, lastY);
                LineTo(dc, X, Y);
            }
            lastX = X;
            lastY = Y;
        }
    }
    if (!options.BlackWhite) SelectObject(dc, kept);
}

}  // namespace

void MarkDataPoint(HDC& dc, int X, int Y, long k) {
    if (!Visible(X, Y)) return;
    if (DrawingOptions.PointMarks) {
        MoveTo(dc, X - 30, Y);
        LineTo(dc, X + 30, Y);
        MoveTo(dc, X, Y - 30);
        LineTo(dc, X, Y + 30);
    }
    if (DrawingOptions.LabelXY || DrawingOptions.LabelZ || DrawingOptions.LabelComments) {
        const std::unique_ptr<char[]> text = FormatDataPointText(k);
        TextOut(dc, X + 3, Y + 3, text.get(), lstrlen(text.get()));
    }
}

void Paint2dSurface(HDC& dc, ContourOptionsType& options, const ContourLevels& levels) {
    if (options.TransparentGrid || options.HiddenGrid) DrawGridLines(dc, options);
    DrawContours(dc, levels, options.ContourLabels != 0);
    SelectObject(dc, SolidPen);
    if (options.DataPoints && ScatterData.Size() > 2) DrawDataPoints(dc, options);
    TextOut(dc, 400, ScaleY(ViewBox.ymax), szTitle, lstrlen(szTitle));
    SelectObject(dc, SolidPen);
    if (options.CornerCoords) LabelCorners2d(dc);
}
