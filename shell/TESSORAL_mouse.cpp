// The mouse and the Zoom menu of the main window.
//
// A left click sets Zooming and halves (ZoomFactor 2), doubles (-2) or only
// recentres (1, -1: the frozen zoom level) the zoomed window around the
// clicked point; the repaint shows it.  A right click opens (or reuses) the
// point information dialog, which first shows "Searching..." and then, after
// the lookup command 70, what lies under the click; it stands beside the
// clicked point, not over it.
#include "dialogs/DIALOGBX.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/menu.h"
#include "platform/message.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "views/PAINTCON_info.h"
#include "views/PAINTCON_mapping.h"

namespace {

// The client position of a mouse message in the logical units of the view
// last painted: a window context set up with that paint's window and viewport.
POINT ClickToLogical(HWND hwnd, LPARAM lParam) {
    POINT at{std::int16_t(LOWORD(lParam)), std::int16_t(HIWORD(lParam))};
    HDC dc = GetDC(hwnd);
    SetMapMode(dc, MM_ISOTROPIC);
    SetCurrentWinView(dc);
    DPtoLP(dc, &at, 1);
    ReleaseDC(hwnd, dc);
    return at;
}

bool NoGridToAskAbout() { return DoGenerateGrid || !GridGeneratedOK; }

void CheckItem(HWND hwnd, UINT id, bool checked) {
    CheckMenuItem(GetMenu(hwnd), id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace

LRESULT OnLeftButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    if (NoGridToAskAbout()) return DefWindowProc(hwnd, WM_LBUTTONDOWN, wParam, lParam);
    Zooming = 1;
    ZoomPoint = ClickToLogical(hwnd, lParam);
    if (ZoomViewDouble(ZoomPoint, ZoomFactor)) InvalidateRect(hwnd, nullptr, 0);
    return 0;
}

LRESULT OnRightButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    const ContourOptionsType& o = DrawingOptions;
    if (NoGridToAskAbout() || !(o.DataPoints || o.LabelZ || o.TransparentGrid || o.HiddenGrid))
        return DefWindowProc(hwnd, WM_RBUTTONDOWN, wParam, lParam);
    InfoPoint = ClickToLogical(hwnd, lParam);
    // The dialog opens beside the click, and moves there when it hides it.
    if (hGridLocationDlgBox == nullptr)
        hGridLocationDlgBox = CreateDialogParam(hInst, "GRIDCOORDINATEINFO", hwnd, GRIDCOORDINATEINFODLGPROC, lParam);
    else
        PlaceWindowBeside(hGridLocationDlgBox, hwnd, std::int16_t(LOWORD(lParam)), std::int16_t(HIWORD(lParam)));
    if (hGridLocationDlgBox == nullptr) return 0;
    PostMessage(hGridLocationDlgBox, WM_COMMAND, CmdInfoClear, 0);
    PostMessage(hwnd, WM_COMMAND, CmdPointLookup, 0);
    return 0;
}

bool ZoomOrLookupCommand(HWND hwnd, UINT id) {
    switch (id) {
    case CmdUnzoom:
        if (Zooming) {
            Zooming = 0;
            InvalidateRect(hwnd, nullptr, 0);
        }
        return true;
    case CmdPreviousZoom:
        ZoomViewPrevious();
        InvalidateRect(hwnd, nullptr, 0);
        return true;
    case CmdFreezeZoom:
        if (ZoomFactor == 1 || ZoomFactor == -1) {
            ZoomFactor = std::int16_t(ZoomFactor * 2);
            CheckItem(hwnd, CmdFreezeZoom, false);
        } else {
            ZoomFactor = std::int16_t(ZoomFactor / 2);  // toward zero: 2 gives 1, -2 gives -1
            CheckItem(hwnd, CmdFreezeZoom, true);
        }
        return true;
    case CmdNegativeZoom:
        if (ZoomFactor > 0) {
            ZoomFactor = -2;
            CheckItem(hwnd, CmdNegativeZoom, true);
        } else {
            ZoomFactor = 2;
            CheckItem(hwnd, CmdNegativeZoom, false);
        }
        CheckItem(hwnd, CmdFreezeZoom, false);  // freezing ends
        return true;
    case CmdPointLookup:
        if (PaintState == PaintState2d)
            xyInfo2d(InfoPoint.x, InfoPoint.y, DrawingOptions);
        else
            xyInfo3d(InfoPoint.x, InfoPoint.y, DrawingOptions);
        if (hGridLocationDlgBox) PostMessage(hGridLocationDlgBox, WM_COMMAND, CmdInfoFill, 0);
        return true;
    default: return false;
    }
}
