// NODEDETAILS, the details window: the explanation the point information
// dialog's "Details..." asks for, as lines of text to read.  Modeless, one at
// a time: a later "Details..." shows its text in the same window.
#include "dialogs/DIALOGBX.h"
#include "platform/dialog.h"
#include "platform/user.h"
#include "platform/window.h"
#include "resources/resource_ids.h"

namespace {
HWND detailsWindow = nullptr;
}  // namespace

BOOL NODEDETAILSDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return 1;
    case WM_COMMAND:
        if (wParam == IDOK || wParam == IDCANCEL) {
            DestroyWindow(hDlg);
            return 1;
        }
        return 0;
    case WM_DESTROY:  // also when the main window goes first
        if (detailsWindow == hDlg) detailsWindow = nullptr;
        return 0;
    default: return 0;
    }
}

HWND ShowDetails(HWND mainWindow, const std::string& text) {
    if (detailsWindow == nullptr || !IsWindow(detailsWindow))
        detailsWindow = CreateDialog(ProgramInstance(), "NODEDETAILS", mainWindow, NODEDETAILSDLGPROC);
    if (detailsWindow != nullptr) SetDlgItemText(detailsWindow, IdDetailsText, text.c_str());
    return detailsWindow;
}
