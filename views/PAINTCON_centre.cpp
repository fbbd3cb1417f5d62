// The window and viewport set-up on a surface, and the centring of the
// picture in a drawing area.
//
// The picture's window (whole picture with its margin, or the zoomed window)
// is shown undistorted in the area: isotropic mapping, with the viewport
// origin moved so that the picture sits in the middle of the longer side.
#include <cstdlib>

#include "platform/isotropic_mapping.h"
#include "views/PAINTCON_mapping.h"
#include "views/saturate16.h"

namespace {
const int Margin = 400;

void ApplyViewport(HDC& dc, const PORT& p) {
    SetViewportExt(dc, p.xExtent, p.yExtent);
    SetViewportOrg(dc, p.xOrigin, p.yOrigin);
}
}  // namespace

void ApplySurfaceWindow(HDC& dc, const PORT& p) {
    SetWindowExt(dc, p.xExtent, p.yExtent);
    SetWindowOrg(dc, p.xOrigin, p.yOrigin);
}

void SetNewWinPort(const PORT& window) {
    PreviousWindowPort() = WindowPort();
    WindowPort() = window;
}

void SetNewViewPort(const PORT& viewport) { ViewportPort() = viewport; }

PORT WholePictureWindow() {
    PORT window;
    window.xExtent = Saturate16(long(ScaleX(ViewBox.xmax)) - ScaleX(ViewBox.xmin) + 2 * Margin);
    window.yExtent = Saturate16(std::labs(long(ScaleY(ViewBox.ymax)) - ScaleY(ViewBox.ymin)) + 2 * Margin);
    window.xOrigin = 0;
    window.yOrigin = Saturate16(long(ScaleY(ViewBox.ymax)) - Margin);
    return window;
}

void SetNewWin(HDC& dc, PORT p) {
    ApplySurfaceWindow(dc, p);
    SetNewWinPort(p);
}

void SetNewView(HDC& dc, PORT p) {
    ApplyViewport(dc, p);
    SetNewViewPort(p);
}

void SetNewWinView(HDC& dc, PORT win, PORT view) {
    SetNewWin(dc, win);
    SetNewView(dc, view);
}

void SetCurrentWinView(HDC& dc) {
    ApplySurfaceWindow(dc, WindowPort());
    ApplyViewport(dc, ViewportPort());
}

void SetCurrentWin(HDC& dc) { ApplySurfaceWindow(dc, WindowPort()); }

void SetExtents(HDC& dc) { SetNewWin(dc, WholePictureWindow()); }

void CentreDisplay(HDC& dc, RECT& area, int zoomed) {
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetMapMode(dc, MM_ISOTROPIC);
    VisibleRect() = area;
    if (!zoomed) SetExtents(dc);
    PORT viewport;
    viewport.xExtent = area.right;
    viewport.yExtent = area.bottom;
    if (area.bottom <= 0) {
        SetNewView(dc, viewport);  // no height: no centring
    } else {
        const long width = area.right, height = area.bottom;
        const long W = WindowPort().xExtent, H = WindowPort().yExtent;
        if (W != 0 && H != 0) {
            if (float(width) / float(height) < float(W) / float(H))
                viewport.yOrigin = Saturate16((height - width * H / W) / 2);  // limited by the width
            else
                viewport.xOrigin = Saturate16((width - height * W / H) / 2);
        }
        if (zoomed)
            SetNewWinView(dc, ZoomPort(), viewport);
        else
            SetNewView(dc, viewport);
    }
    RECT& visible = VisibleRect();
    POINT corners[2] = {POINT{visible.left, visible.top}, POINT{visible.right, visible.bottom}};
    DPtoLP(dc, corners, 2);
    visible = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    ZoomPort() = WindowPort();
}

void CentreDisplayArea(const RECT& area, int zoomed) {
    HDC scratch = CreateMetaFile(nullptr);
    RECT copy = area;
    CentreDisplay(scratch, copy, zoomed);
    DeleteMetaFile(CloseMetaFile(scratch));
}
