// ZRATIO, "Change Surface Z-Ratio": the height scale of the 3d surface.
#include "base/TESSORAL.h"
#include "dialogs/DIALOGBX.h"
#include "dialogs/DLGUTIL.h"
#include "platform/user.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "views/PAINTCON_levels.h"

// Offers the surface's height ratio for editing and, on OK, hands the typed number to the setter.
// The window is repainted only when that number differs from the current ratio and the view is not
// the 2d map.
void ZRatioOK(HWND mainWindow, UINT ratio) {
    if (long(ratio) == PaintSurfaceRatio()) return;
    PaintSurfaceRatio(int(ratio));  // the setter applies its limits
    if (PaintState != PaintState2d) InvalidateRect(mainWindow, nullptr, 1);
}

BOOL ZRATIODLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: SetDlgItemInt(hDlg, IdZRatio, UINT(PaintSurfaceRatio()), 0); return 1;
    case WM_COMMAND:
        switch (wParam) {
        case IDOK:
            // Text that is not a number, or is above 65535, arrives here as 0, and the dialog
            // closes all the same.
            ZRatioOK(GetParent(hDlg), GetDlgItemWord(hDlg, IdZRatio));
            EndDialog(hDlg, 0);
            return 1;
        case IDCANCEL: EndDialog(hDlg, 0); return 1;
        case IdDialogHelp: ShowDialogHelp(hDlg, 8); return 1;
        default: return 0;
        }
    default: return 0;
    }
}
