// ScreenGrid: the cache of the grid nodes' logical positions in the 3d view.
#include <cmath>

#include "base/TESSORAL.h"
#include "model/SURFGRID.h"
#include "views/PAINTCON_mapping.h"
#include "views/ROTATE.h"

xyGridClass ScreenGrid(2, 2);
std::int16_t GridRotated = 0;

void RotateReset() { GridRotated = 0; }

void RotateGrid() {
    if (GridRotated == 1) return;
    GridRotated = 1;
    const int nx = Zgrid.xsize(), ny = Zgrid.ysize();
    ScreenGrid.New(nx, ny);
    for (int i = 0; i < ScreenGrid.xsize(); ++i) {
        for (int j = 0; j < ScreenGrid.ysize(); ++j) {
            const float z = Zgrid.z(i, j);
            // An undefined height stays negative under the view transform;
            // with a zero z scale it becomes -0, which is still undefined.
            if (z < 0 || std::signbit(z)) {
                ScreenGrid.set(i, j, 0, 0);
                continue;
            }
            float h = 0, v = 0;
            SurfacePoint(Zgrid.x(i), Zgrid.y(j), z, h, v);
            ScreenGrid.set(i, j, ScaleX(h), ScaleY(v));
        }
    }
}
