// The nearest visible grid lines to a user point.  The nearest node of a
// rectilinear grid is the crossing of the nearest x line and the nearest y
// line, so the search is linear in the number of lines.
#include <cmath>

#include "base/TESSORAL.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "views/PAINTCON_info.h"
#include "views/PAINTCON_mapping.h"

float NearestGridLines(float x, float y, long& ix, long& iy) {
    const RECT& visible = VisibleRect();
    const int nx = Zgrid.xsize(), ny = Zgrid.ysize();

    double bestX = std::fabs(double(Zgrid.x(nx - 1)) - Zgrid.x(0)) * 2;
    ix = 0;
    for (int i = 0; i < nx; ++i) {
        const int X = ScaleX(Zgrid.x(i));
        if (X < visible.left || X > visible.right) continue;
        const double d = std::fabs(double(x) - Zgrid.x(i));
        if (d < bestX) {  // on a tie the lower index stays
            bestX = d;
            ix = i;
        }
    }

    double bestY = std::fabs(double(Zgrid.y(ny - 1)) - Zgrid.y(0)) * 2;
    iy = 0;
    for (int j = 0; j < ny; ++j) {
        const int Y = ScaleY(Zgrid.y(j));
        if (Y < visible.top || Y > visible.bottom) continue;
        const double d = std::fabs(double(y) - Zgrid.y(j));
        if (d < bestY) {
            bestY = d;
            iy = j;
        }
    }
    return float(bestX * bestX + bestY * bestY);
}
