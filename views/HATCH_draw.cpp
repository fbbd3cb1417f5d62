// The hidden-surface mesh: each cell a filled quadrilateral, back to front.
#include "views/HATCH.h"

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "platform/gdi.h"
#include "views/PAINTCON_mapping.h"

namespace {

POINT cell[4];  // the cell being drawn

void HatchCell(xyGridClass& grid, int i, int j, HDC& dc) {
    if (!(i > 0 && j > 0)) {
        DoAssert("i > 0 && j > 0", "HATCH", __LINE__);
        return;
    }
    const int is[4] = {i, i - 1, i - 1, i};
    const int js[4] = {j, j, j - 1, j - 1};
    bool anyVisible = false;
    for (int k = 0; k < 4; ++k) {
        cell[k].x = grid.x(is[k], js[k]);
        cell[k].y = grid.y(is[k], js[k]);
        if (cell[k].x == 0) return;  // an undefined corner leaves a hole
        if (Visible(cell[k].x, cell[k].y)) anyVisible = true;
    }
    if (anyVisible) Polygon(dc, cell, 4);
}

}  // namespace

void Hatch(xyGridClass& grid, HDC& dc) {
    const HatchOrderType row = HatchOrderRow(HatchOctant(Turn), grid.xsize(), grid.ysize());
    HatchTraverse(row, [&](int i, int j) { HatchCell(grid, i, j, dc); });
}
