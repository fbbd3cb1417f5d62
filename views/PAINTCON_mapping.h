// The logical drawing space and the mapping from user coordinates into it.
//
// The longer side of the picture spans 6000 logical units inside a 400-unit
// margin; logical y grows downwards while user y grows upwards.
#pragma once

#include <cstdint>

#include "platform/gdi.h"
#include "platform/types.h"

struct PORT {
    std::int16_t xExtent = 0;
    std::int16_t yExtent = 0;
    std::int16_t xOrigin = 0;
    std::int16_t yOrigin = 0;
};

struct ViewBoxType {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    float xrange = 0, yrange = 0, zrange = 0;
    float scale = 0;
};

extern ViewBoxType ViewBox;

int ScaleX(float x);
int ScaleY(float y);
// ScaleX and ScaleY before their truncation to whole logical units.
long double LogicalX(float x);
long double LogicalY(float y);
float unScaleX(int x);
float unScaleY(int y);
void Scale2dRectangle();

// Mapping state.
PORT& WindowPort();
PORT& ViewportPort();
PORT& PreviousWindowPort();
PORT& ZoomPort();
RECT& VisibleRect();

// Window and viewport set-up without a drawing surface (the surface-bound
// CentreDisplay applies the ports these leave to its surface).
void SetNewWinPort(const PORT& window);  // PreviousWindowPort = WindowPort; WindowPort = window
void SetNewViewPort(const PORT& viewport);
PORT WholePictureWindow();  // the picture of the view box with its margin on every side
// CentreDisplay's state changes without a surface (on a recording that is
// thrown away): WindowPort, ViewportPort, VisibleRect, ZoomPort.
void CentreDisplayArea(const RECT& area, int zoomed);

// Window and viewport on a surface.
void SetNewWin(HDC& dc, PORT p);   // window extent and origin; PreviousWindowPort = WindowPort; WindowPort = p
void SetNewView(HDC& dc, PORT p);  // viewport extent and origin; ViewportPort = p
void SetNewWinView(HDC& dc, PORT win, PORT view);
void SetCurrentWinView(HDC& dc);  // WindowPort then ViewportPort, no state change
void SetCurrentWin(HDC& dc);      // WindowPort only
void ApplySurfaceWindow(HDC& dc, const PORT& p);  // window extent and origin on dc only; no state change
void SetExtents(HDC& dc);         // the whole-picture window through SetNewWin
// Prepares dc to draw the view into area (device units): fills it white,
// MM_ISOTROPIC, the whole picture (or ZoomPort when zoomed) centred and
// undistorted; VisibleRect becomes the area in logical units; ZoomPort the
// window used.
void CentreDisplay(HDC& dc, RECT& area, int zoomed);

int ZoomViewDouble(POINT centre, int ZoomFactor);
void ZoomViewPrevious();
int GetZoomedUser(float& xmin, float& xmax, float& ymin, float& ymax);
int Visible(const int& x, const int& y);
