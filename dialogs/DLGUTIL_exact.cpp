// Coordinate fields that keep the exact value behind their rounded text.
#include "dialogs/DLGUTIL.h"
#include "model/coordinate_text.h"
#include "model/survey_mode.h"
#include "platform/dialog.h"

void ExactFields::Show(HWND dlg, int id, double shown, double exact) {
    if (CurrentSurveyMode().large) {
        // A spacing: the float it is, in the fewest digits.
        const std::string text = CoordinateText(float(shown), 0.0);
        SetDlgItemText(dlg, id, text.c_str());
        kept[id] = Kept{text, exact};
        return;
    }
    const std::string text = FloatFieldTextXY(shown);
    SetDlgItemFloatXY(dlg, id, shown);
    kept[id] = Kept{text, exact};
}

void ExactFields::ShowCoordinate(HWND dlg, int id, double value, double origin) {
    if (!CurrentSurveyMode().large) {
        Show(dlg, id, value);
        return;
    }
    const std::string text = CoordinateText(float(value - origin), origin);
    SetDlgItemText(dlg, id, text.c_str());
    kept[id] = Kept{text, value};
}

std::int16_t ExactFields::Read(HWND dlg, int id, double& value) const {
    // The text is read, and checked, as always; only its value may be replaced.
    if (GetDlgItemFloatXY(dlg, id, value)) return 1;
    const auto found = kept.find(id);
    if (found != kept.end() && DlgItemText(dlg, id) == found->second.text) value = found->second.value;
    return 0;
}
