// The hidden-surface mesh: each cell a filled quadrilateral, back to front.
#include "views/HATCH.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "model/survey_mode.h"
#include "platform/gdi.h"
#include "views/PAINTCON_mapping.h"

namespace {

POINT cell[4];  // the cell being drawn

// Sets the cell's corners; false when a corner is undefined (the mesh keeps
// a hole there) or no corner lies in the visible area.
bool CellCorners(xyGridClass& grid, int i, int j, const RECT& visible) {
    if (!(i > 0 && j > 0)) {
        DoAssert("i > 0 && j > 0", "HATCH", __LINE__);
        return false;
    }
    const int is[4] = {i, i - 1, i - 1, i};
    const int js[4] = {j, j, j - 1, j - 1};
    bool anyVisible = false;
    for (int k = 0; k < 4; ++k) {
        const int x = grid.x(is[k], js[k]), y = grid.y(is[k], js[k]);
        if (x == 0) return false;
        cell[k].x = std::int16_t(x);
        cell[k].y = std::int16_t(y);
        anyVisible = anyVisible || (visible.left <= x && x <= visible.right && visible.top <= y && y <= visible.bottom);
    }
    return anyVisible;
}

void HatchCell(xyGridClass& grid, int i, int j, HDC& dc, const RECT& visible) {
    if (CellCorners(grid, i, j, visible)) Polygon(dc, cell, 4);
}

HPEN FillOnlyPen() {
    static const HPEN pen = CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
    return pen;
}

// A cell of a block that has an undefined node: filled without its outline,
// then those of its edges that lie on the block's outline drawn in the pen
// selected (corner k to k + 1 runs along row j, column i - 1, row j - 1 and
// column i in turn).
void HatchBlockCell(xyGridClass& grid, int i, int j, int i0, int i1, int j0, int j1, HDC& dc,
                    const RECT& visible) {
    if (!CellCorners(grid, i, j, visible)) return;
    const HGDIOBJ line = SelectObject(dc, FillOnlyPen());
    Polygon(dc, cell, 4);
    SelectObject(dc, line);
    const bool outer[4] = {j == j1, i - 1 == i0, j - 1 == j0, i == i1};
    for (int k = 0; k < 4; ++k)
        if (outer[k]) {
            MoveTo(dc, cell[k].x, cell[k].y);
            LineTo(dc, cell[(k + 1) % 4].x, cell[(k + 1) % 4].y);
        }
}

// A block of step by step cells of a large grid, nodes i0 .. i1 by j0 .. j1,
// drawn as one polygon through the nodes of its edges in the cell's corner
// order: its outline is the grid lines of every step'th node, exact, and its
// fill hides what lies behind the block.  A block with an undefined node is
// drawn cell by cell, so that the mesh keeps its holes.  (Cells in the
// block's order rather than the octant's: within one block the difference
// does not show at a block's size on the screen.)
void HatchBlock(xyGridClass& grid, int i0, int i1, int j0, int j1, HDC& dc, const RECT& visible) {
    for (int i = i0; i <= i1; ++i)
        for (int j = j0; j <= j1; ++j)
            if (grid.x(i, j) == 0) {
                for (int ci = i0 + 1; ci <= i1; ++ci)
                    for (int cj = j0 + 1; cj <= j1; ++cj) HatchBlockCell(grid, ci, cj, i0, i1, j0, j1, dc, visible);
                return;
            }
    static std::vector<POINT> outline;
    outline.clear();
    const auto add = [&](int i, int j) {
        outline.push_back(POINT{std::int16_t(grid.x(i, j)), std::int16_t(grid.y(i, j))});
    };
    for (int i = i1; i > i0; --i) add(i, j1);
    for (int j = j1; j > j0; --j) add(i0, j);
    for (int i = i0; i < i1; ++i) add(i, j0);
    for (int j = j0; j < j1; ++j) add(i1, j);
    bool anyVisible = false;
    for (const POINT& p : outline)
        anyVisible = anyVisible || (visible.left <= p.x && p.x <= visible.right && visible.top <= p.y && p.y <= visible.bottom);
    if (anyVisible) Polygon(dc, outline.data(), int(outline.size()));
}

}  // namespace

void Hatch(xyGridClass& grid, HDC& dc) {
    const RECT visible = VisibleRect();  // as Visible tests it
    const int nx = grid.xsize(), ny = grid.ysize();
    const int step = SurfaceLineStep(nx, ny);
    if (step == 1) {
        const HatchOrderType row = HatchOrderRow(HatchOctant(Turn), nx, ny);
        HatchTraverse(row, [&](int i, int j) { HatchCell(grid, i, j, dc, visible); });
        return;
    }
    // Blocks in the cells' order, block (I, J) ending at node I * step (the
    // last block at the last node).
    const int bx = (nx - 2) / step + 1, by = (ny - 2) / step + 1;
    const HatchOrderType row = HatchOrderRow(HatchOctant(Turn), bx + 1, by + 1);
    HatchTraverse(row, [&](int I, int J) {
        HatchBlock(grid, (I - 1) * step, std::min(I * step, nx - 1), (J - 1) * step, std::min(J * step, ny - 1), dc,
                   visible);
    });
}

int SurfaceLineStep(int nx, int ny) { return CurrentSurveyMode().ShownLineStep(std::max(nx, ny)); }
