// The window paint and the view drawn on a prepared surface.
#include "shell/TESSORAL_paint.h"

#include "base/UTILITYS.h"
#include "shell/TESSORAL.h"
#include "views/PAINTCON.h"

// Draws the current view, 3d when PaintState says so and 2d otherwise, for window paints and,
// through DrawView, for printed pages. The view box is scaled first, CentreDisplay then takes the
// area, and the painter comes last.
void DrawView(HDC& dc, RECT& area, const ContourLevels& levels) {
    if (PaintState == PaintState3d) {
        Scale3dCube();
        CentreDisplay(dc, area, Zooming);
        Paint3dSurface(dc, DrawingOptions, levels);
    } else {
        Scale2dRectangle();
        CentreDisplay(dc, area, Zooming);
        Paint2dSurface(dc, DrawingOptions, levels);
    }
}

bool PaintClientArea(HDC& dc, RECT& client, const ContourLevels& levels) {
    if (DoGenerateGrid == 1 || GridGeneratedOK == 0) {
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        return false;
    }
    DrawView(dc, client, levels);
    return true;
}

LRESULT PaintMainWindow(HWND hwnd) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    SetWaitCursor();
    RECT client;
    GetClientRect(hwnd, &client);
    // The title changes only when a view was drawn; a window left white keeps the one it has.
    if (PaintClientArea(dc, client, ShownLevels)) SetSurfaceTitle(hwnd, FileName);
    RestoreCursor();
    EndPaint(hwnd, &paint);
    return 0;
}
