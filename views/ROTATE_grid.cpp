// ScreenGrid: the cache of the grid nodes' logical positions in the 3d view.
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
            // Whether a node is defined is told by its stored height: the
            // view transform can take a height of -0 (defined) to -0, and an
            // undefined one to -0 under a vanishing z scale.
            if (Zgrid.zstored(i, j) < 0) {
                ScreenGrid.set(i, j, 0, 0);
                continue;
            }
            float h = 0, v = 0;
            SurfacePoint(Zgrid.x(i), Zgrid.y(j), Zgrid.z(i, j), h, v);
            ScreenGrid.set(i, j, ScaleX(h), ScaleY(v));
        }
    }
}
