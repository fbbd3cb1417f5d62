// Corner labels of the see-through 3d mesh: the coordinates of the visible
// projected nodes nearest the corners of the visible area.
#include <string>

#include "base/TESSORAL.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "views/PAINTCON.h"
#include "views/PAINTCON_3d.h"
#include "views/PAINTCON_mapping.h"
#include "views/ROTATE.h"

namespace {

// The label and cross of node (ix, iy) at its projected position; the view
// transform is off, so the values are the stored ones.
void LabelScreenCorner(HDC& dc, long ix, long iy, UINT alignment) {
    LabelNodeAt(dc, ScreenGrid.x(int(ix), int(iy)), ScreenGrid.y(int(ix), int(iy)), GridNodeLabel(ix, iy), alignment);
}

}  // namespace

float NearestScreenNode(int X, int Y, long& ix, long& iy) {
    float best = 1024000000.0f;
    if (!DrawingOptions.TransparentGrid && !DrawingOptions.HiddenGrid) return best;
    ix = iy = -1;
    for (int i = 0; i < ScreenGrid.xsize(); ++i) {
        for (int j = 0; j < ScreenGrid.ysize(); ++j) {
            const int x = ScreenGrid.x(i, j), y = ScreenGrid.y(i, j);
            if (x == 0 || !Visible(x, y)) continue;
            const float dx = float(X - x), dy = float(Y - y);
            const float d = dx * dx + dy * dy;
            if (d < best) {
                best = d;
                ix = i;
                iy = j;
            }
        }
    }
    return best;
}

void LabelCorners3d(HDC& dc) {
    const RECT area = VisibleRect();
    struct Corner {
        int x, y;
        UINT alignment;
    };
    const Corner corners[4] = {{area.left, area.bottom, TA_BOTTOM | TA_LEFT},
                               {area.left, area.top, TA_TOP | TA_LEFT},
                               {area.right, area.bottom, TA_BOTTOM | TA_RIGHT},
                               {area.right, area.top, TA_TOP | TA_RIGHT}};
    for (const Corner& corner : corners) {
        long ix = -1, iy = -1;
        NearestScreenNode(corner.x, corner.y, ix, iy);
        if (ix >= 0) LabelScreenCorner(dc, ix, iy, corner.alignment);
    }
    SetTextAlign(dc, 0);
}
