// Coordinate fields that keep the exact value behind their rounded text.
#include "dialogs/DLGUTIL.h"

void ExactFields::Show(HWND dlg, int id, double shown, double exact) {
    const std::string text = FloatFieldTextXY(shown);
    SetDlgItemFloatXY(dlg, id, shown);
    kept[id] = Kept{text, exact};
}

std::int16_t ExactFields::Read(HWND dlg, int id, double& value) const {
    // The text is read, and checked, as always; only its value may be replaced.
    if (GetDlgItemFloatXY(dlg, id, value)) return 1;
    const auto found = kept.find(id);
    if (found != kept.end() && DlgItemText(dlg, id) == found->second.text) value = found->second.value;
    return 0;
}
