// Paint3dSurface: the rotated grid, the contours on it, the data points and
// the title, in this order, so that everything after the grid lies on top
// of it.
#include <cmath>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "contour/CONTOUR.h"
#include "gridgen/XPAND.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "views/HATCH.h"
#include "views/PAINTCON.h"
#include "views/PAINTCON_3d.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_mapping.h"
#include "views/PAINTCON_pens.h"
#include "views/PAINTCON_sink.h"
#include "views/ROTATE.h"

namespace {

// Kept between calls, but the first point of each paint (k = 0) only stores its position, so no
// line runs over from the previous paint.
int lastPointX = 0, lastPointY = 0;  // the previous drawn data point

// One node of a see-through mesh line; undefined nodes break the line.
void DrawScreenGridNode(int i, int j, int& state, HDC& dc) {
    const int X = ScreenGrid.x(i, j), Y = ScreenGrid.y(i, j);
    // A projected x of 0 marks an undefined node, the same test the hidden-surface cells and the
    // corner search use.
    if (X == 0) {
        state = 0;
        return;
    }
    if (state == 0) {
        MoveTo(dc, X, Y);
        state = 1;
    } else {
        LineTo(dc, X, Y);
    }
}

void DrawSeeThroughMesh(HDC& dc) {
    const int nx = ScreenGrid.xsize(), ny = ScreenGrid.ysize();
    const int step = SurfaceLineStep(nx, ny);
    for (int i = 0; i < nx; i += step) {
        int state = 0;
        for (int j = 0; j < ny; ++j) DrawScreenGridNode(i, j, state, dc);
    }
    for (int j = 0; j < ny; j += step) {
        int state = 0;
        for (int i = 0; i < nx; ++i) DrawScreenGridNode(i, j, state, dc);
    }
}

// Traced once into SavedLines3d, in the grid's transformed heights, and
// replayed from it afterwards.
void PaintSurfaceContours(HDC dc, const ContourLevels& levels) {
    // Only the store's size is tested, not the levels, so changed levels show only once
    // SavedLines3d has been emptied.
    if (SavedLines3d.Size() > 0) {
        ReplaySavedLines(dc, SavedLines3d);
        return;
    }
    SurfaceLineSink sink(dc, SavedLines3d);
    for (int k = 0; k < levels.NumberOfContours; ++k) {
        // The grid is traced in transformed heights, so the level goes through the same transform;
        // the sink needs this value and the pen before Contour starts sending lines.
        const float level = Zgrid.zmap(levels.ContourLines[k]);
        sink.SetLevel(level);
        sink.SetPen(levels.Pen(k));
        Contour(Zgrid, level, sink);
    }
}

void DrawDataPoints(HDC& dc, const ContourOptionsType& options) {
    SelectObject(dc, SolidPen);
    HGDIOBJ kept = nullptr;
    if (!options.BlackWhite) kept = SelectObject(dc, RedPen);
    const long step = XpandSample() > 0 ? XpandSample() : 1;
    for (long k = 0; k < ScatterData.Size(); k += step) {
        float x = ScatterData.x(k), y = ScatterData.y(k), z = ScatterData.z(k);
        // Same transform as the grid's, so it must still be on here or the points would leave the
        // surface.
        Zgrid.map(x, y, z);
        float h = 0, v = 0;
        SurfacePoint(x, y, z, h, v);
        const int X = ScaleX(h), Y = ScaleY(v);
        MarkDataPoint(dc, X, Y, k);
        if (options.ConnectPoints) {
            if (k != 0) {
                MoveTo(dc, lastPointX, lastPointY);
                LineTo(dc, X, Y);
            }
            lastPointX = X;
            lastPointY = Y;
        }
    }
    if (!options.BlackWhite) SelectObject(dc, kept);
}

}  // namespace

void Paint3dSurface(HDC& dc, ContourOptionsType& options, const ContourLevels& levels) {
    // Nothing of any size to show (a single node, or no cube yet).
    if (!(ViewBox.scale > 0)) {
        Zgrid.zratio(0);
        return;
    }
    if (Projection != 0) {
        // The squared diagonal of the box's base: ranges 30 and 40 give 2500, root 50, so a
        // Projection of 2 adds 100 to the third argument below.
        const double test = double(ViewBox.xrange) * ViewBox.xrange + double(ViewBox.yrange) * ViewBox.yrange;
        // Written as a negated comparison so that NaN also fails it.
        if (!(test >= 0.0)) DoAssert("test >= 0.0", "PAINTCON", __LINE__);
        ProjectInitialize(ViewBox.xrange / 2.0 + ViewBox.xmin, ViewBox.yrange / 2.0 + ViewBox.ymin,
                          double(ViewBox.zrange) - ViewBox.zmin + std::sqrt(test) * Projection);
    }
    if (options.TransparentGrid || options.HiddenGrid) {
        HGDIOBJ kept = nullptr;
        if (!options.BlackWhite) kept = SelectObject(dc, BluePen);
        // Must precede both meshes, which read the projected nodes from ScreenGrid. HiddenGrid
        // wins when both styles are on.
        RotateGrid();
        if (options.HiddenGrid)
            Hatch(ScreenGrid, dc);
        else
            DrawSeeThroughMesh(dc);
        if (!options.BlackWhite) SelectObject(dc, kept);
    }
    if (options.Contours3d) PaintSurfaceContours(dc, levels);
    if (options.DataPoints && ScatterData.Size() > 2) DrawDataPoints(dc, options);
    TextOut(dc, 400, ScaleY(ViewBox.ymax), szTitle, lstrlen(szTitle));
    // Contours and data points above need the view transform; the corner labels below print stored
    // values and need it off.
    Zgrid.zratio(0);
    SelectObject(dc, SolidPen);
    if (options.CornerCoords && options.TransparentGrid) LabelCorners3d(dc);
}
