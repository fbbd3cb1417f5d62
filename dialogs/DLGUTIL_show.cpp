// Showing numbers in dialog fields.
#include <string>

#include "base/TESSORAL.h"
#include "model/survey_mode.h"
#include "model/coordinate_text.h"
#include "dialogs/DLGUTIL.h"
#include "model/number_format.h"
#include "model/packed_degrees.h"
#include "platform/dialog.h"

// Formats numbers as field text and puts them into dialog controls. For coordinates a large survey
// is tested first and uses CoordinateText; otherwise NOSData chooses between packed degrees and
// plain numbers.
std::string FloatFieldText(double value) { return FormatGeneral(value, 4); }

std::string FloatFieldTextXY(double value) {
    if (NOSData) return std::to_string(ConvertDecDeg(value));
    return FloatFieldText(value);
}

void SetDlgItemFloat(HWND& dlg, int id, const double& value) { SetDlgItemText(dlg, id, FloatFieldText(value).c_str()); }

// ExactFields::Show keeps the result of FloatFieldTextXY to recognise an untouched field, so the
// text set here must stay identical to it.
void SetDlgItemFloatXY(HWND& dlg, int id, const double& value) {
    SetDlgItemText(dlg, id, FloatFieldTextXY(value).c_str());
}

void SetDlgItemCoordinate(HWND& dlg, int id, float offset, double origin) {
    if (CurrentSurveyMode().large)
        SetDlgItemText(dlg, id, CoordinateText(offset, origin).c_str());
    else
        SetDlgItemFloatXY(dlg, id, double(offset) + origin);
}

void SetDlgItemLong(HWND& dlg, int id, const long& value) { SetDlgItemText(dlg, id, std::to_string(value).c_str()); }
