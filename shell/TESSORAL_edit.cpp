// The Edit menu's dialogs (commands 41 ... 47 and 51): each modal, owned by
// the main window, with what the command does before and after it.
#include "base/UTILITYS.h"
#include "dialogs/DIALOGBX.h"
#include "dialogs/DLGGRID.h"
#include "platform/dialog.h"
#include "platform/user.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "shell/TESSORAL_actions.h"
#include "views/PAINTCON_levels.h"
#include "views/ROTATE.h"

// Opens the Edit menu's dialogs and does the work that must follow them. EditMenuCommand picks the
// dialog by command id; two commands pass theirs as a function to helpers that run it and then
// rebuild what depends on its settings. The dialog must come first, since the rebuild uses the
// values it leaves.
bool ContourIntervalsCommand(const std::function<void()>& dialog) {
    if (!RequireGrid()) return false;
    dialog();
    PaintContourReset();
    return true;
}

// RotateReset runs however the dialog was closed, as its result is not looked at.
void RotationCommand(const std::function<void()>& dialog) {
    dialog();
    RotateReset();
}

bool EditMenuCommand(HWND hwnd, UINT id) {
    switch (id) {
    case CmdContourIntervals:
        // The command counts as handled even when the missing grid kept the dialog from opening.
        ContourIntervalsCommand([hwnd] { DialogBox(hInst, "CONTOURS", hwnd, CONTOURSDLGPROC); });
        return true;
    case CmdAngle: RotationCommand([hwnd] { DialogBox(hInst, "ROTATE", hwnd, ROTATEDLGPROC); }); return true;
    case CmdGridLines:
        // DialogBox returns -1 when the dialog could not be created.
        if (DialogBox(hInst, "NEWGRIDLINES", hwnd, NEWGRIDLINESDLGPROC) == -1) NotifyUser("Dialog Box create failed");
        return true;
    case CmdGenerationOptions: DialogBox(hInst, "TECHNICAL", hwnd, TECHNICALDLGPROC); return true;
    case CmdInputOptions: DialogBox(hInst, "DATAINPUTOPTIONS", hwnd, DATAINPUTOPTIONSDLGPROC); return true;
    case CmdZRatio: DialogBox(hInst, "ZRATIO", hwnd, ZRATIODLGPROC); return true;
    case CmdDataPointOptions: DialogBox(hInst, "VIEWDATAPOINTOPTIONS", hwnd, VIEWDATAPOINTOPTIONSDLGPROC); return true;
    case CmdTitle:
        DialogBox(hInst, "TITLE", hwnd, TITLEDLGPROC);
        // The modal dialog has closed by now, so the repaint shows the titles it left.
        InvalidateRect(hwnd, nullptr, 1);
        return true;
    case CmdCoordinateSystem: DialogBox(hInst, "COORDINATESYSTEM", hwnd, COORDINATESYSTEMDLGPROC); return true;
    // Tells MainWindowCommand to try its other commands.
    default: return false;
    }
}
