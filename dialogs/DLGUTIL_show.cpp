// Showing numbers in dialog fields.
#include <string>

#include "dialogs/DLGUTIL.h"
#include "files/LOADDATA.h"
#include "model/number_format.h"
#include "platform/dialog.h"
#include "shell/TESSORAL.h"

void SetDlgItemFloat(HWND& dlg, int id, const double& value) {
    SetDlgItemText(dlg, id, FormatGeneral(value, 4).c_str());
}

void SetDlgItemFloatXY(HWND& dlg, int id, const double& value) {
    if (NOSData) SetDlgItemText(dlg, id, std::to_string(ConvertDecDeg(value)).c_str());
    else SetDlgItemFloat(dlg, id, value);
}

void SetDlgItemLong(HWND& dlg, int id, const long& value) { SetDlgItemText(dlg, id, std::to_string(value).c_str()); }
