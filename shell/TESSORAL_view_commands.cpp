// The View menu: the two views and the drawing switches, each with its
// check mark and its rule for repainting.
#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "shell/TESSORAL_actions.h"
#include "views/PAINTCON_options.h"

namespace {

bool Showing3d() { return PaintState == PaintState3d; }

void Invalidate(HWND window) { InvalidateRect(window, nullptr, 0); }

// Writes the option and its check mark together so that the two cannot disagree, and stores
// exactly 1 or 0. Repainting is left to the caller, since it depends on the option and the view.
void SetChecked(HWND window, std::int16_t& option, UINT id, bool on) {
    option = on ? 1 : 0;
    CheckMenuItem(GetMenu(window), id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
}

// Commands 22 and 26: the two grid styles exclude each other; both may be off.
void SetGridStyle(HWND window, std::int16_t& chosen, UINT chosenId, std::int16_t& other, UINT otherId, bool on) {
    // The copy must come before the first change, as the comparison below needs the state from
    // before the command.
    OldOptions = DrawingOptions;
    SetChecked(window, chosen, chosenId, on);
    // Only switching a style on touches the other one; switching it off leaves the other alone,
    // which is how both can end up off.
    if (on) SetChecked(window, other, otherId, false);
    const bool gridBefore = OldOptions.TransparentGrid || OldOptions.HiddenGrid;
    const bool gridNow = DrawingOptions.TransparentGrid || DrawingOptions.HiddenGrid;
    // The 2d map repaints only when a grid appears or disappears. Going from HiddenGrid to
    // TransparentGrid leaves both flags true, so the map stays as it is, while the 3d view below
    // repaints on each call.
    if (gridBefore != gridNow && !Showing3d()) Invalidate(window);
    if (Showing3d()) Invalidate(window);
}

}  // namespace

void ShowView(HWND window, std::int16_t view) {
    if (PaintState == view) return;
    Zooming = 0;
    HMENU menu = GetMenu(window);
    // PaintState doubles as the menu id of the view's command, so the old mark has to be cleared
    // before the new value overwrites it.
    CheckMenuItem(menu, UINT(PaintState), MF_BYCOMMAND | MF_UNCHECKED);
    PaintState = view;
    CheckMenuItem(menu, UINT(PaintState), MF_BYCOMMAND | MF_CHECKED);
    Invalidate(window);
}

// Sets a switch to the given state rather than flipping it, so a caller can ask for a state
// without knowing the present one. Asking for the state already held still repaints wherever the
// case calls for it.
void SetDrawingSwitch(HWND window, DrawingSwitch which, bool on) {
    ContourOptionsType& o = DrawingOptions;
    switch (which) {
    case DrawingSwitch::Contours3d:
        SetChecked(window, o.Contours3d, CmdContours3d, on);
        if (Showing3d()) Invalidate(window);
        return;
    case DrawingSwitch::DataPoints:
        SetChecked(window, o.DataPoints, CmdDataPoints, on);
        Invalidate(window);
        return;
    case DrawingSwitch::BlackWhite:
        SetChecked(window, o.BlackWhite, CmdBlackWhite, on);
        Invalidate(window);
        return;
    case DrawingSwitch::CornerCoords: {
        SetChecked(window, o.CornerCoords, CmdCornerCoords, on);
        // In 3d with HiddenGrid on, the corner coordinates are not drawn, so a repaint would
        // change nothing. The option is stored all the same and takes effect once the view or grid
        // style changes.
        const bool hiddenSurface = Showing3d() && o.HiddenGrid;
        if (hiddenSurface && on) NotifyUser("Note: This option will not display in 3d hidden surface mode.");
        if (!hiddenSurface) Invalidate(window);
        return;
    }
    case DrawingSwitch::ContourLabels:
        SetChecked(window, o.ContourLabels, CmdContourLabels, on);
        if (!Showing3d()) Invalidate(window);
        return;
    case DrawingSwitch::HiddenGrid:
        SetGridStyle(window, o.HiddenGrid, CmdHiddenGrid, o.TransparentGrid, CmdTransparentGrid, on);
        return;
    case DrawingSwitch::TransparentGrid:
        SetGridStyle(window, o.TransparentGrid, CmdTransparentGrid, o.HiddenGrid, CmdHiddenGrid, on);
        return;
    }
}

bool ViewCommand(HWND hwnd, UINT id) {
    const ContourOptionsType& o = DrawingOptions;
    // Turns a menu click into an explicit state: a stored 0 asks for on, any other value for off.
    const auto flip = [hwnd](DrawingSwitch which, std::int16_t state) { SetDrawingSwitch(hwnd, which, !state); };
    switch (id) {
    case CmdView2d: ShowView(hwnd, PaintState2d); return true;
    case CmdView3d: ShowView(hwnd, PaintState3d); return true;
    case CmdContours3d: flip(DrawingSwitch::Contours3d, o.Contours3d); return true;
    case CmdDataPoints: flip(DrawingSwitch::DataPoints, o.DataPoints); return true;
    case CmdBlackWhite: flip(DrawingSwitch::BlackWhite, o.BlackWhite); return true;
    case CmdCornerCoords: flip(DrawingSwitch::CornerCoords, o.CornerCoords); return true;
    case CmdHiddenGrid: flip(DrawingSwitch::HiddenGrid, o.HiddenGrid); return true;
    case CmdTransparentGrid: flip(DrawingSwitch::TransparentGrid, o.TransparentGrid); return true;
    case CmdContourLabels: flip(DrawingSwitch::ContourLabels, o.ContourLabels); return true;
    default: return false;
    }
}
