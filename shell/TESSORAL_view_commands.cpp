// The View menu: the two views and the drawing switches, each with its
// check mark and its rule for repainting.
#include "shell/TESSORAL_view_commands.h"
#include "base/UTILITYS.h"
#include "platform/user.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"

namespace {

bool Showing3d() { return PaintState == PaintState3d; }

void Invalidate(HWND hwnd) { InvalidateRect(hwnd, nullptr, 0); }

// Commands 22 and 26: the two grid styles exclude each other; both may be off.
void GridStyle(HWND hwnd, std::int16_t& chosen, UINT chosenId, std::int16_t& other, UINT otherId) {
    OldOptions = DrawingOptions;
    FlipOption(hwnd, GetMenu(hwnd), chosen, chosenId);
    if (chosen == 1) {
        other = 0;
        CheckMenuItem(GetMenu(hwnd), otherId, MF_BYCOMMAND | MF_UNCHECKED);
    }
    const bool gridBefore = OldOptions.TransparentGrid || OldOptions.HiddenGrid;
    const bool gridNow = DrawingOptions.TransparentGrid || DrawingOptions.HiddenGrid;
    if (gridBefore != gridNow && !Showing3d()) Invalidate(hwnd);
    if (Showing3d()) Invalidate(hwnd);
}

}  // namespace

void ShowView(HWND hwnd, std::int16_t view) {
    if (PaintState == view) return;
    Zooming = 0;
    HMENU menu = GetMenu(hwnd);
    CheckMenuItem(menu, UINT(PaintState), MF_BYCOMMAND | MF_UNCHECKED);
    PaintState = view;
    CheckMenuItem(menu, UINT(PaintState), MF_BYCOMMAND | MF_CHECKED);
    Invalidate(hwnd);
}

bool ViewCommand(HWND hwnd, UINT id) {
    HMENU menu = GetMenu(hwnd);
    switch (id) {
    case CmdView2d: ShowView(hwnd, PaintState2d); return true;
    case CmdView3d: ShowView(hwnd, PaintState3d); return true;
    case CmdContours3d:
        FlipOption(hwnd, menu, DrawingOptions.Contours3d, CmdContours3d);
        if (Showing3d()) Invalidate(hwnd);
        return true;
    case CmdDataPoints:
        FlipOption(hwnd, menu, DrawingOptions.DataPoints, CmdDataPoints);
        Invalidate(hwnd);
        return true;
    case CmdBlackWhite:
        FlipOption(hwnd, menu, DrawingOptions.BlackWhite, CmdBlackWhite);
        Invalidate(hwnd);
        return true;
    case CmdCornerCoords: {
        FlipOption(hwnd, menu, DrawingOptions.CornerCoords, CmdCornerCoords);
        const bool hiddenSurface = Showing3d() && DrawingOptions.HiddenGrid;
        if (hiddenSurface && DrawingOptions.CornerCoords == 1)
            NotifyUser("Note: This option will not display in 3d hidden surface mode.");
        if (!hiddenSurface) Invalidate(hwnd);
        return true;
    }
    case CmdHiddenGrid:
        GridStyle(hwnd, DrawingOptions.HiddenGrid, CmdHiddenGrid, DrawingOptions.TransparentGrid, CmdTransparentGrid);
        return true;
    case CmdTransparentGrid:
        GridStyle(hwnd, DrawingOptions.TransparentGrid, CmdTransparentGrid, DrawingOptions.HiddenGrid, CmdHiddenGrid);
        return true;
    default: return false;
    }
}
