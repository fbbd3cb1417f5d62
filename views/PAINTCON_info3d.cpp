// The right-click lookup on the 3d surface.  The hidden-surface view offers
// none; otherwise the visible projected node (with the see-through mesh) or
// the sampled data point nearest to the click on the screen is found, the
// distance measured in logical units between the click and the positions
// the last paint drew.
#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "gridgen/XPAND.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "platform/message.h"
#include "platform/user.h"
#include "platform/window.h"
#include "resources/message_ids.h"
#include "views/PAINTCON_3d.h"
#include "views/PAINTCON_info.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_mapping.h"
#include "views/ROTATE.h"

namespace {

// The grid's view transform as the 3d paint switches it on (Scale3dCube).
void SurfaceTransformOn() {
    if (Zgrid.zmax() - Zgrid.zmin() == 0) {
        Zgrid.zratio(0);
        Zgrid.zratio(-1.0f);
    } else {
        Zgrid.zratio(ZRatio);
        if (ZRatio == 0) Zgrid.zratio(-1.0f);
    }
}

}  // namespace

void xyInfo3d(int x, int y, ContourOptionsType& options) {
    if (options.HiddenGrid) {
        NotifyUser(Message::NoInfoOnHiddenSurface);
        if (hGridLocationDlgBox) PostMessage(hGridLocationDlgBox, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    SetWaitCursor();
    long ix = -1, iy = -1;
    float best = 1024000000.0f;
    if (options.TransparentGrid) best = NearestScreenNode(x, y, ix, iy);
    const long count = ScatterData.Size();
    if (options.DataPoints && count > 2) {
        SurfaceTransformOn();
        const long step = XpandSample() > 0 ? XpandSample() : 1;
        for (long k = 0; k < count; k += step) {
            float px = ScatterData.x(k), py = ScatterData.y(k), pz = ScatterData.z(k);
            Zgrid.map(px, py, pz);
            float h = 0, v = 0;
            SurfacePoint(px, py, pz, h, v);
            // A point far off the screen has a position at the ends of the int range.
            const float dx = float(double(x) - ScaleX(h)), dy = float(double(y) - ScaleY(v));
            const float d = dx * dx + dy * dy;
            if (d < best) {
                best = d;
                ix = k;
                iy = -1;
            }
        }
        Zgrid.zratio(0);
    }
    SetxyInfo(ix, iy);
    RestoreCursor();
}
