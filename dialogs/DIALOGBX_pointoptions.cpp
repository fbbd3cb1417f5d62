// VIEWDATAPOINTOPTIONS, "View Data Point Options": the marks, labels and
// connecting line drawn at data points (whether points are drawn at all is
// the View menu's switch).
#include "dialogs/DIALOGBX.h"
#include "dialogs/DLGUTIL.h"
#include "platform/user.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "views/PAINTCON_options.h"

namespace {

// Moves five drawing switches between DrawingOptions and the dialog's check boxes. One table ties
// each control to its option and its field, and the loops that load, show, read and store the
// switches all run over that table. Control passes from the check boxes to the fields on OK, then
// to the options, with a repaint only if something differs.
struct Binding {
    int id;
    std::int16_t ContourOptionsType::*option;
    bool DataPointFields::*field;
};

// A new switch needs a row here and a member in both structs; the loops then pick it up. A wrong
// pairing still compiles, since the members of one struct share a type.
constexpr Binding bindings[] = {
    {IdPointMarks, &ContourOptionsType::PointMarks, &DataPointFields::marks},
    {IdPointLabelXY, &ContourOptionsType::LabelXY, &DataPointFields::labelXY},
    {IdPointLabelZ, &ContourOptionsType::LabelZ, &DataPointFields::labelZ},
    {IdPointLabelComments, &ContourOptionsType::LabelComments, &DataPointFields::labelComments},
    {IdPointConnect, &ContourOptionsType::ConnectPoints, &DataPointFields::connect},
};

}  // namespace

DataPointFields DataPointOptionsFields() {
    DataPointFields fields;
    // The dot in b.field binds tighter than the .* operator, so the row's member pointer is
    // fetched first and then applied to fields.
    for (const Binding& b : bindings) fields.*b.field = DrawingOptions.*b.option != 0;
    return fields;
}

void DataPointOptionsOK(HWND mainWindow, const DataPointFields& fields) {
    bool changed = false;
    for (const Binding& b : bindings) {
        const std::int16_t state = fields.*b.field ? 1 : 0;
        // The comparison must come before the assignment below, which would hide the difference.
        if (DrawingOptions.*b.option != state) changed = true;
        DrawingOptions.*b.option = state;
    }
    // Pressing OK with nothing altered costs no redraw.
    if (changed) InvalidateRect(mainWindow, nullptr, 1);
}

BOOL VIEWDATAPOINTOPTIONSDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        const DataPointFields fields = DataPointOptionsFields();
        for (const Binding& b : bindings) CheckDlgButton(hDlg, b.id, fields.*b.field ? BST_CHECKED : BST_UNCHECKED);
        return 1;
    }
    case WM_COMMAND:
        switch (wParam) {
        case IDOK: {
            DataPointFields fields;
            for (const Binding& b : bindings) fields.*b.field = IsDlgButtonChecked(hDlg, b.id) == BST_CHECKED;
            DataPointOptionsOK(GetParent(hDlg), fields);
            EndDialog(hDlg, 0);
            return 1;
        }
        case IDCANCEL: EndDialog(hDlg, 0); return 1;
        case IdDialogHelp: ShowDialogHelp(hDlg, 9); return 1;
        default: return 0;
        }
    default: return 0;
    }
}
