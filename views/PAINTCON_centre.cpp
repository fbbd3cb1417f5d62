// The window and viewport set-up that centres the picture in a drawing area.
//
// The picture's window (whole picture with its margin, or the zoomed window)
// is shown undistorted in the area: isotropic mapping, with the viewport
// origin moved so that the picture sits in the middle of the longer side.
#include <algorithm>
#include <cstdlib>

#include "platform/isotropic_mapping.h"
#include "views/PAINTCON_mapping.h"
#include "views/saturate16.h"

namespace {

const int Margin = 400;

IsotropicMapping CurrentMapping() {
    const PORT& window = WindowPort();
    const PORT& viewport = ViewportPort();
    IsotropicMapping mapping;
    mapping.windowOriginX = window.xOrigin;
    mapping.windowOriginY = window.yOrigin;
    mapping.windowExtentX = window.xExtent;
    mapping.windowExtentY = window.yExtent;
    mapping.viewportOriginX = viewport.xOrigin;
    mapping.viewportOriginY = viewport.yOrigin;
    mapping.viewportExtentX = viewport.xExtent;
    mapping.viewportExtentY = viewport.yExtent;
    return mapping;
}

}  // namespace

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

void CentreDisplayArea(const RECT& area, int zoomed) {
    VisibleRect() = area;
    if (!zoomed) SetNewWinPort(WholePictureWindow());
    PORT viewport;
    viewport.xExtent = area.right;
    viewport.yExtent = area.bottom;
    if (area.bottom <= 0) {
        SetNewViewPort(viewport);  // no height: no centring
    } else {
        const long width = area.right, height = area.bottom;
        const long W = WindowPort().xExtent, H = WindowPort().yExtent;
        if (W != 0 && H != 0) {
            if (float(width) / float(height) < float(W) / float(H))
                viewport.yOrigin = Saturate16((height - width * H / W) / 2);  // limited by the width
            else
                viewport.xOrigin = Saturate16((width - height * W / H) / 2);
        }
        if (zoomed) SetNewWinPort(ZoomPort());
        SetNewViewPort(viewport);
    }
    const IsotropicMapping mapping = CurrentMapping();
    RECT& visible = VisibleRect();
    const POINT topLeft = mapping.DeviceToLogical(POINT{visible.left, visible.top});
    const POINT bottomRight = mapping.DeviceToLogical(POINT{visible.right, visible.bottom});
    visible = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    ZoomPort() = WindowPort();
}
