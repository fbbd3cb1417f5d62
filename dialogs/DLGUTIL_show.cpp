// Showing numbers in dialog fields.
#include <string>

#include "dialogs/DLGUTIL.h"
#include "files/LOADDATA.h"
#include "model/number_format.h"
#include "platform/dialog.h"
#include "shell/TESSORAL.h"

std::string FloatFieldText(double value) { return FormatGeneral(value, 4); }

std::string FloatFieldTextXY(double value) {
    if (NOSData) return std::to_string(ConvertDecDeg(value));
    return FloatFieldText(value);
}

void SetDlgItemFloat(HWND& dlg, int id, const double& value) { SetDlgItemText(dlg, id, FloatFieldText(value).c_str()); }

void SetDlgItemFloatXY(HWND& dlg, int id, const double& value) {
    SetDlgItemText(dlg, id, FloatFieldTextXY(value).c_str());
}

void SetDlgItemLong(HWND& dlg, int id, const long& value) { SetDlgItemText(dlg, id, std::to_string(value).c_str()); }
