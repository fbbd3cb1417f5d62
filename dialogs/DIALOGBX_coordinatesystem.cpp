// COORDINATESYSTEM, "Coordinate System": the coordinate system that the
// GeoTIFF and the GIS contours written from the window record.
#include <vector>

#include "base/TESSORAL.h"
#include "dialogs/DIALOGBX.h"
#include "dialogs/DLGUTIL.h"
#include "files/coordinate_system_check.h"
#include "platform/dialog.h"
#include "platform/user.h"
#include "resources/resource_ids.h"

namespace {

// Takes the typed coordinate system text, strips the blanks around it, checks it and stores it for
// later output. The dialog procedure fills the field from the stored text and on OK passes the
// field's whole content to CoordinateSystemOK, whose outcome decides whether the dialog closes.
// Cancel stores nothing.
std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    // Without this return, text of blanks alone would make substr throw on the npos start.
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The field's whole text: WKT runs to a few thousand characters.
std::string FieldText(HWND dlg, int id) {
    // The buffer starts zeroed, and one place goes to the terminator.
    std::vector<char> text(64 * 1024);
    GetDlgItemText(dlg, id, text.data(), int(text.size()));
    return text.data();
}

}  // namespace

DialogOutcome CoordinateSystemOK(const std::string& text) {
    const std::string crs = Trimmed(text);
    // Empty text skips the check, so clearing the field removes the stored system.
    if (!crs.empty() && !CheckCoordinateSystem(crs)) return DialogOutcome::StayOpen;
    CoordinateSystem(crs);
    return DialogOutcome::Close;
}

BOOL COORDINATESYSTEMDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: SetDlgItemText(hDlg, IdCoordinateSystemText, CoordinateSystem().c_str()); return 1;
    case WM_COMMAND:
        switch (wParam) {
        case IDOK:
            if (CoordinateSystemOK(FieldText(hDlg, IdCoordinateSystemText)) == DialogOutcome::Close) EndDialog(hDlg, 0);
            return 1;
        case IDCANCEL: EndDialog(hDlg, 0); return 1;
        case IdDialogHelp: ShowDialogHelp(hDlg, HelpContextCoordinateSystem); return 1;
        default: return 0;
        }
    default: return 0;
    }
}
