// ROTATE, "3d Rotation Parameters": the angles of the 3d view, in whole
// degrees, and the perspective projection.  No range check: the rotation
// takes any angle.
#include "base/TESSORAL.h"
#include "dialogs/DIALOGBX.h"
#include "dialogs/DLGUTIL.h"
#include "platform/user.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "views/PAINTCON_levels.h"
#include "views/ROTATE.h"

// Passes the three view settings to the dialog as whole numbers and back to the shared floats that
// the 3d view uses. OK stores them, sets up the rotation again from the new angles, resets the
// contour painting and then asks for a repaint.
RotationFields RotationDialogFields() {
    RotationFields fields;
    // The fraction is cut off, so a tilt of 29.7 shows as 29, and OK without an edit stores 29.
    // The step through int keeps a negative value defined, which a direct conversion from float to
    // unsigned would not.
    fields.tilt = UINT(int(Tilt));
    fields.turn = int(Turn);
    fields.projection = UINT(int(Projection));
    return fields;
}

void RotationOK(HWND mainWindow, const RotationFields& fields) {
    Tilt = float(fields.tilt);
    Turn = float(fields.turn);
    Projection = float(fields.projection);
    // This must follow the assignments above, as it is handed the new Turn and Tilt.
    RotateInitialize(Turn, Tilt, Aspect);
    PaintContourReset();
    InvalidateRect(mainWindow, nullptr, 1);
}

BOOL ROTATEDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        const RotationFields fields = RotationDialogFields();
        SetDlgItemInt(hDlg, IdRotateTilt, fields.tilt, 0);
        // The final 1 asks for signed display, so a turn of -30 survives the UINT cast and reads
        // -30.
        SetDlgItemInt(hDlg, IdRotateTurn, UINT(fields.turn), 1);
        SetDlgItemInt(hDlg, IdRotateProjection, fields.projection, 0);
        return 1;
    }
    case WM_COMMAND:
        switch (wParam) {
        case IDOK: {
            RotationFields fields;
            fields.tilt = GetDlgItemWord(hDlg, IdRotateTilt);
            fields.turn = GetDlgItemShort(hDlg, IdRotateTurn);
            fields.projection = GetDlgItemWord(hDlg, IdRotateProjection);
            RotationOK(GetParent(hDlg), fields);
            EndDialog(hDlg, 0);
            return 1;
        }
        case IDCANCEL: EndDialog(hDlg, 0); return 1;
        case IdDialogHelp: ShowDialogHelp(hDlg, 3); return 1;
        default: return 0;
        }
    default: return 0;
    }
}
