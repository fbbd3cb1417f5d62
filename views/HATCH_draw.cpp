// The hidden-surface mesh: each cell a filled quadrilateral, back to front.
#include "views/HATCH.h"

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "platform/gdi.h"
#include "views/PAINTCON_mapping.h"

namespace {

POINT cell[4];  // the cell being drawn

// One cell, unless a corner is undefined (the mesh keeps a hole there) or
// no corner lies in the visible area.
void HatchCell(xyGridClass& grid, int i, int j, HDC& dc, const RECT& visible) {
    if (!(i > 0 && j > 0)) {
        DoAssert("i > 0 && j > 0", "HATCH", __LINE__);
        return;
    }
    const int is[4] = {i, i - 1, i - 1, i};
    const int js[4] = {j, j, j - 1, j - 1};
    bool anyVisible = false;
    for (int k = 0; k < 4; ++k) {
        const int x = grid.x(is[k], js[k]), y = grid.y(is[k], js[k]);
        if (x == 0) return;
        cell[k].x = std::int16_t(x);
        cell[k].y = std::int16_t(y);
        anyVisible = anyVisible || (visible.left <= x && x <= visible.right && visible.top <= y && y <= visible.bottom);
    }
    if (anyVisible) Polygon(dc, cell, 4);
}

}  // namespace

void Hatch(xyGridClass& grid, HDC& dc) {
    const RECT visible = VisibleRect();  // as Visible tests it
    const HatchOrderType row = HatchOrderRow(HatchOctant(Turn), grid.xsize(), grid.ysize());
    HatchTraverse(row, [&](int i, int j) { HatchCell(grid, i, j, dc, visible); });
}
