// The View menu: the choice of view and the drawing switches whose repaint
// depends on the view shown.
#include "base/UTILITYS.h"
#include "platform/menu.h"
#include "platform/user.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "views/PAINTCON_options.h"

namespace {

void Invalidate(HWND hwnd) { InvalidateRect(hwnd, nullptr, 0); }

bool ShowsSomeGrid(const ContourOptionsType& options) { return options.TransparentGrid || options.HiddenGrid; }

// The two grid styles exclude each other and may both be off.
void GridStyleCommand(HWND hwnd, UINT id) {
    HMENU menu = GetMenu(hwnd);
    const bool hidden = id == CmdHiddenGrid;
    // References into DrawingOptions, so the flip and the clearing below change the live options,
    // and one body serves both commands.
    std::int16_t& chosen = hidden ? DrawingOptions.HiddenGrid : DrawingOptions.TransparentGrid;
    std::int16_t& other = hidden ? DrawingOptions.TransparentGrid : DrawingOptions.HiddenGrid;
    // Taken before FlipOption, or the comparison below would see the new state on both sides.
    OldOptions = DrawingOptions;
    FlipOption(hwnd, menu, chosen, id);
    // Reads the value after the flip: 1 means this style was just switched on, so the other one
    // has to give way.
    if (chosen == 1) {
        other = 0;
        CheckMenuItem(menu, hidden ? CmdTransparentGrid : CmdHiddenGrid, MF_BYCOMMAND | MF_UNCHECKED);
    }
    // A change from one style to the other keeps ShowsSomeGrid true on both sides and leaves the
    // 2d map unpainted; on to off differs and repaints. The two tests need different views, so at
    // most one of them invalidates.
    if (ShowsSomeGrid(OldOptions) != ShowsSomeGrid(DrawingOptions) && PaintState == PaintState2d) Invalidate(hwnd);
    if (PaintState == PaintState3d) Invalidate(hwnd);
}

void CornerCoordsCommand(HWND hwnd) {
    FlipOption(hwnd, GetMenu(hwnd), DrawingOptions.CornerCoords, CmdCornerCoords);
    const bool hiddenSurface = PaintState == PaintState3d && DrawingOptions.HiddenGrid;
    // Tested after the flip, so the note appears when the option goes on and not when it goes off.
    if (hiddenSurface && DrawingOptions.CornerCoords == 1)
        NotifyUser("Note: This option will not display in 3d hidden surface mode.");
    if (!hiddenSurface) Invalidate(hwnd);
}

}  // namespace

void ViewMenuCommand(HWND hwnd, UINT id) {
    switch (id) {
    case CmdView2d:
    case CmdView3d: {
        // The view commands' ids are also the values of PaintState, so choosing the view already
        // shown returns here and keeps the zoom.
        if (PaintState == std::int16_t(id)) return;
        Zooming = 0;
        HMENU menu = GetMenu(hwnd);
        CheckMenuItem(menu, UINT(PaintState), MF_BYCOMMAND | MF_UNCHECKED);
        PaintState = std::int16_t(id);
        CheckMenuItem(menu, id, MF_BYCOMMAND | MF_CHECKED);
        Invalidate(hwnd);
        break;
    }
    case CmdContours3d:
        FlipOption(hwnd, GetMenu(hwnd), DrawingOptions.Contours3d, CmdContours3d);
        if (PaintState == PaintState3d) Invalidate(hwnd);
        break;
    case CmdHiddenGrid:
    case CmdTransparentGrid: GridStyleCommand(hwnd, id); break;
    case CmdCornerCoords: CornerCoordsCommand(hwnd); break;
    default: break;
    }
}
