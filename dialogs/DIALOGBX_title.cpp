// TITLE, "Enter new title": the title the painters write on the map.
#include <cstring>

#include "base/TESSORAL.h"
#include "dialogs/DIALOGBX.h"
#include "dialogs/DLGUTIL.h"
#include "platform/user.h"
#include "resources/resource_ids.h"

// Shows the current map title in a dialog field and, on OK, copies the field's text back into
// szTitle; Cancel closes the dialog without touching it.
void TitleOK(const std::string& title) {
    // At most 254 characters are copied, so with the terminator no more than 255 bytes of szTitle
    // are written.
    const std::size_t kept = title.size() < 254 ? title.size() : 254;
    std::memcpy(szTitle, title.data(), kept);
    szTitle[kept] = '\0';
}

BOOL TITLEDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: SetDlgItemText(hDlg, IdTitleText, szTitle); return 1;
    case WM_COMMAND:
        switch (wParam) {
        case IDOK:
            TitleOK(DlgItemText(hDlg, IdTitleText));
            EndDialog(hDlg, 0);
            return 1;
        case IDCANCEL: EndDialog(hDlg, 0); return 1;
        case IdDialogHelp: ShowDialogHelp(hDlg, 7); return 1;
        default: return 0;
        }
    default: return 0;
    }
}
