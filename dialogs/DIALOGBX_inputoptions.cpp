// DATAINPUTOPTIONS, "Data Input Options ": how the next input is read.
// Nothing is repainted or regenerated.
#include "dialogs/DIALOGBX.h"
#include "dialogs/DLGUTIL.h"
#include "files/LOADDATA.h"
#include "platform/user.h"
#include "resources/resource_ids.h"

// Carries two input settings between their getters and setters and the dialog's controls by way of
// a plain fields struct. Opening the dialog reads the settings into the struct and then into the
// controls; OK takes the reverse path, and Cancel leaves the settings untouched.
DataInputFields DataInputOptionsFields() {
    DataInputFields fields;
    fields.ignoreZeroZ = IgnoreZzero() != 0;
    fields.keepEveryNth = UINT(KeepEveryNth());
    return fields;
}

void DataInputOptionsOK(const DataInputFields& fields) {
    IgnoreZzero(fields.ignoreZeroZ ? 1 : 0);
    KeepEveryNth(int(fields.keepEveryNth));  // the setter applies its limit
}

BOOL DATAINPUTOPTIONSDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        const DataInputFields fields = DataInputOptionsFields();
        CheckDlgButton(hDlg, IdInputIgnoreZero, fields.ignoreZeroZ ? BST_CHECKED : BST_UNCHECKED);
        SetDlgItemInt(hDlg, IdInputEveryNth, fields.keepEveryNth, 0);
        return 1;
    }
    case WM_COMMAND:
        switch (wParam) {
        case IDOK: {
            DataInputFields fields;
            fields.ignoreZeroZ = IsDlgButtonChecked(hDlg, IdInputIgnoreZero) == BST_CHECKED;
            fields.keepEveryNth = GetDlgItemWord(hDlg, IdInputEveryNth);
            DataInputOptionsOK(fields);
            // The dialog closes whatever was typed, because DataInputOptionsOK has no outcome to
            // refuse with. A value changed by the setter's limit shows up when the dialog is next
            // opened.
            EndDialog(hDlg, 0);
            return 1;
        }
        case IDCANCEL: EndDialog(hDlg, 0); return 1;
        default: return 0;
        }
    default: return 0;
    }
}
