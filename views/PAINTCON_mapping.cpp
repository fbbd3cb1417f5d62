// The logical drawing space and the zoom state.
//
// User coordinates map into a space where the longer side of the picture
// spans Span units, starting Margin units in; logical y runs downwards, so
// ScaleY flips the axis.  The view box (set by Scale2dRectangle for the map,
// by the 3d set-up for the surface) gives the user extent and the scale, the
// larger of the two ranges.
#include "views/PAINTCON_mapping.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "views/saturate16.h"

ViewBoxType ViewBox;

namespace {
const float Margin = 400.0f;
const float Span = 6000.0f;
const float TwiceMargin = Margin * 2;

PORT windowPort;
PORT viewportPort;
PORT previousWindowPort;
PORT zoomPort;
RECT visibleRect;

// Truncation toward zero, held within int so that a degenerate view box
// (scale 0) cannot make the conversion undefined.
int TruncateToInt(long double value) {
    if (!(value == value)) return 0;
    if (value >= (long double)INT_MAX) return INT_MAX;
    if (value <= (long double)INT_MIN) return INT_MIN;
    return int(value);
}
}  // namespace

// The scalings are evaluated in extended precision: a quotient such as
// 2200 / 4000 is inexact, and which side of a whole number the logical
// value lands on (so where truncation takes it) depends on that precision.
long double LogicalX(float x) { return ((long double)x - ViewBox.xmin) / ViewBox.scale * Span + Margin; }

long double LogicalY(float y) {
    return (long double)Span + TwiceMargin - (((long double)y - ViewBox.ymin) / ViewBox.scale * Span + Margin);
}

int ScaleX(float x) { return TruncateToInt(LogicalX(x)); }

int ScaleY(float y) { return TruncateToInt(LogicalY(y)); }

float unScaleX(int x) { return float(((long double)x - Margin) * ViewBox.scale / Span + ViewBox.xmin); }

float unScaleY(int y) {
    return float(((long double)Span + TwiceMargin - y - Margin) * ViewBox.scale / Span + ViewBox.ymin);
}

void Scale2dRectangle() {
    ViewBox.xmin = Zgrid.xmin();
    ViewBox.ymin = Zgrid.ymin();
    ViewBox.xmax = Zgrid.xmax();
    ViewBox.ymax = Zgrid.ymax();
    ViewBox.xrange = ViewBox.xmax - ViewBox.xmin;
    ViewBox.yrange = ViewBox.ymax - ViewBox.ymin;
    ViewBox.scale = ViewBox.xrange > ViewBox.yrange ? ViewBox.xrange : ViewBox.yrange;
}

PORT& WindowPort() { return windowPort; }
PORT& ViewportPort() { return viewportPort; }
PORT& PreviousWindowPort() { return previousWindowPort; }
PORT& ZoomPort() { return zoomPort; }
RECT& VisibleRect() { return visibleRect; }

int ZoomViewDouble(POINT centre, int ZoomFactor) {
    int factor = ZoomFactor;
    if (!(ZoomFactor != 0)) DoAssert("ZoomFactor != 0", "PAINTCON", __LINE__);
    if (zoomPort.xExtent < 200 && ZoomFactor > 0) factor = 1;    // no further magnification
    if (zoomPort.xExtent > 8000 && ZoomFactor < 0) factor = -1;  // no further reduction
    // Extents are 16-bit; a reduction that would overflow them stops at the largest.
    if (ZoomFactor > 0) {
        zoomPort.xExtent = Saturate16(zoomPort.xExtent / factor);
        zoomPort.yExtent = Saturate16(zoomPort.yExtent / factor);
    } else {
        zoomPort.xExtent = Saturate16(long(zoomPort.xExtent) * -factor);
        zoomPort.yExtent = Saturate16(long(zoomPort.yExtent) * -factor);
    }
    zoomPort.xOrigin = Saturate16(long(centre.x) - zoomPort.xExtent / 2);
    zoomPort.yOrigin = Saturate16(long(centre.y) - zoomPort.yExtent / 2);
    return 1;
}

void ZoomViewPrevious() { zoomPort = previousWindowPort; }

int GetZoomedUser(float& xmin, float& xmax, float& ymin, float& ymax) {
    xmin = unScaleX(visibleRect.left);
    xmax = unScaleX(visibleRect.right);
    ymin = unScaleY(visibleRect.bottom);
    ymax = unScaleY(visibleRect.top);
    xmin = std::max(xmin, ScatterData.xMin());
    xmax = std::min(xmax, ScatterData.xMax());
    ymin = std::max(ymin, ScatterData.yMin());
    ymax = std::min(ymax, ScatterData.yMax());
    return 1;
}

int Visible(const int& x, const int& y) {
    return visibleRect.left <= x && x <= visibleRect.right && visibleRect.top <= y && y <= visibleRect.bottom;
}
