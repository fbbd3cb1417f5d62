// The rotated bounding cube of the grid: the 3d view box.
//
// The cube's eight corners are rotated (not projected) and the box takes
// their horizontal, vertical and depth bounds, so the picture's scaling is
// that of the parallel view.  A grid whose heights are all equal is a flat
// cube: the view transform is switched on at true scale (all heights 0) and
// the surface is drawn as a plane at its height.
#include "base/TESSORAL.h"
#include "model/SURFGRID.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_mapping.h"
#include "views/ROTATE.h"

namespace {

void StartCube(float x, float y, float z) {
    Rotate(y, x, z);
    ViewBox.xmin = ViewBox.xmax = x;
    ViewBox.ymin = ViewBox.ymax = y;
    ViewBox.zmin = ViewBox.zmax = z;
}

void ExtendCube(float x, float y, float z) {
    Rotate(y, x, z);
    if (x < ViewBox.xmin) ViewBox.xmin = x;
    if (x > ViewBox.xmax) ViewBox.xmax = x;
    if (y < ViewBox.ymin) ViewBox.ymin = y;
    if (y > ViewBox.ymax) ViewBox.ymax = y;
    if (z < ViewBox.zmin) ViewBox.zmin = z;
    if (z > ViewBox.zmax) ViewBox.zmax = z;
}

}  // namespace

void Scale3dCube() {
    if (Zgrid.zmax() - Zgrid.zmin() == 0) {
        Zgrid.zratio(0);
        Zgrid.zratio(-1.0f);  // offsets on, scale 1: every height is 0
    } else {
        Zgrid.zratio(ZRatio);
        if (ZRatio == 0) Zgrid.zratio(-1.0f);
    }
    const float x0 = Zgrid.xmin(), x1 = Zgrid.xmax();
    const float y0 = Zgrid.ymin(), y1 = Zgrid.ymax();
    const float z0 = Zgrid.zmin(), z1 = Zgrid.zmax();
    StartCube(x0, y0, z0);
    ExtendCube(x0, y0, z1);
    ExtendCube(x0, y1, z0);
    ExtendCube(x0, y1, z1);
    ExtendCube(x1, y0, z0);
    ExtendCube(x1, y0, z1);
    ExtendCube(x1, y1, z0);
    ExtendCube(x1, y1, z1);
    ViewBox.xrange = ViewBox.xmax - ViewBox.xmin;
    ViewBox.yrange = ViewBox.ymax - ViewBox.ymin;
    ViewBox.zrange = ViewBox.zmax - ViewBox.zmin;
    ViewBox.scale = ViewBox.xrange > ViewBox.yrange ? ViewBox.xrange : ViewBox.yrange;
}
