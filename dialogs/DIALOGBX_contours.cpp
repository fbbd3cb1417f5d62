// CONTOURS, "Contour Lines ": the number of levels, or their start,
// increment and end, and which levels are highlighted.  Heights are shown and
// typed in input units (the point store's z offset taken out).
#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "dialogs/DIALOGBX.h"
#include "dialogs/DLGUTIL.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "platform/user.h"
#include "platform/window.h"
#include "resources/message_ids.h"
#include "resources/resource_ids.h"
#include "views/PAINTCON_levels.h"

namespace {

// A count read from a field, held to 1 ... high.
std::int16_t Held(UINT value, int high) { return std::int16_t(value < 1 ? 1 : value > UINT(high) ? high : int(value)); }

}  // namespace

// Start and end are the first and last level less the z offset. The increment is the difference of
// the first two levels, so the offset cancels out and is not subtracted. With levels 110, 120, 130
// and an offset of 100 the fields read 10, 10 and 30. At least one level must exist, since the end
// is read at index NumberOfContours - 1.
ContourFields ContourLinesFields(const ContourLevels& levels) {
    const double za = ScatterData.zAdjust();
    const float* lines = levels.ContourLines;
    ContourFields fields;
    fields.lines = UINT(levels.NumberOfContours);
    fields.highlight = UINT(levels.PenHighLite);
    fields.start = FloatFieldText(double(lines[0]) - za);
    fields.increment = FloatFieldText(double(lines[1]) - double(lines[0]));
    fields.end = FloatFieldText(double(lines[levels.NumberOfContours - 1]) - za);
    return fields;
}

// Each StayOpen return comes before the first write to levels, so a refused entry leaves the
// levels and the highlight as they were.
DialogOutcome ContourLinesOK(HWND mainWindow, const ContourFields& fields, ContourLevels& levels) {
    // A changed count wins over the other three fields, which are then not even read: with 10
    // levels shown, typing 12 spreads 12 levels even if the start was edited too. A count of 0 is
    // held to 1.
    if (long(fields.lines) != levels.NumberOfContours) {
        // A new count: that many levels spread over the grid's range.
        ContourLinesSpread(levels, Held(fields.lines, ContourLevels::MaxContourLines));
    } else {
        double start = 0, increment = 0, end = 0;
        int failed = ReadFloatFieldSingle(fields.start, start);
        failed += ReadFloatFieldSingle(fields.increment, increment);
        // The levels are floats: an increment too small for one is no step.
        if (!(float(increment) > 0)) {
            NotifyUser(Message::ContourIncrementNotPositive);
            return DialogOutcome::StayOpen;
        }
        failed += ReadFloatFieldSingle(fields.end, end);
        // An end equal to the start passes. Both values are still in input units, and since the
        // same offset is added to both later, their order stays the same.
        if (end < start) {
            NotifyUser(Message::EndBelowStart);
            return DialogOutcome::StayOpen;
        }
        if (failed) return DialogOutcome::StayOpen;
        const double za = ScatterData.zAdjust();
        // The offset is added in double and the sum narrowed once. The step is a distance between
        // levels and takes no offset: start 10 and step 5 with an offset of 100 give 110 and 5.
        float first = float(start + za);
        float step = float(increment);
        float last = float(end + za);
        ContourLinesSet(levels, first, step, last);
    }
    // Both branches reach this line, so the highlight is taken over whether or not the count
    // changed; 0 is stored as 1.
    levels.PenHighLite = Held(fields.highlight, 100);
    InvalidateRect(mainWindow, nullptr, 1);
    return DialogOutcome::Close;
}

BOOL CONTOURSDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        const double za = ScatterData.zAdjust();
        const ContourFields fields = ContourLinesFields(ShownLevels);
        SetDlgItemInt(hDlg, IdContourLines, fields.lines, 0);
        SetDlgItemInt(hDlg, IdContourHighlight, fields.highlight, 0);
        // The grid's height range is shown as a guide for the entries and is not read back on OK.
        SetDlgItemFloat(hDlg, IdContourFrom, double(Zgrid.zmin()) - za);
        SetDlgItemFloat(hDlg, IdContourTo, double(Zgrid.zmax()) - za);
        SetDlgItemText(hDlg, IdContourStart, fields.start.c_str());
        SetDlgItemText(hDlg, IdContourIncrement, fields.increment.c_str());
        SetDlgItemText(hDlg, IdContourEnd, fields.end.c_str());
        return 1;
    }
    case WM_COMMAND:
        switch (wParam) {
        case IDOK: {
            ContourFields fields;
            fields.lines = GetDlgItemWord(hDlg, IdContourLines);
            fields.start = DlgItemText(hDlg, IdContourStart);
            fields.increment = DlgItemText(hDlg, IdContourIncrement);
            fields.end = DlgItemText(hDlg, IdContourEnd);
            fields.highlight = GetDlgItemWord(hDlg, IdContourHighlight);
            // On StayOpen the dialog keeps the typed text, so the user can correct it.
            if (ContourLinesOK(GetParent(hDlg), fields, ShownLevels) == DialogOutcome::Close) EndDialog(hDlg, 0);
            return 1;
        }
        case IDCANCEL: EndDialog(hDlg, 0); return 1;
        case IdDialogHelp: ShowDialogHelp(hDlg, 2); return 1;
        default: return 0;
        }
    default: return 0;
    }
}
