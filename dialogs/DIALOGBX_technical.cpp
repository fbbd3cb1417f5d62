// TECHNICAL, "Grid Generation Options ": the Xpand settings, the sampling of
// points for generation, the automatic grid size ratio and the height given
// to nodes without an estimate.
//
// A height for undefined nodes must lie at or above zero inside the program,
// so setting one shifts the data: the lower of that height and the lowest
// point becomes 0.
#include <cfloat>
#include <cmath>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "dialogs/DIALOGBX.h"
#include "dialogs/DLGUTIL.h"
#include "gridgen/XPAND.h"
#include "model/GRID.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "platform/message.h"
#include "platform/user.h"
#include "platform/window.h"
#include "resources/message_ids.h"
#include "resources/resource_ids.h"
#include "views/PAINTCON_levels.h"

namespace {

GenerationOptionsOpened openedState;  // of the dialog on the screen

// The grid's heights and the contour levels follow the data into its new z
// frame, so that until the next generation the grid drawn and written, and
// its contours, stay true to the data (the range restarts, as the generation
// expects, from the heights it now holds).  A height that falls below the
// new zero is undefined again, and so, when the box is cleared, is every
// node the generation filled with the value it no longer has.
void MoveGridHeights(float before, float after, bool undefinedCleared) {
    const double change = double(after) - double(before);
    Zgrid.Reset();
    for (int j = 0; j < Zgrid.ysize(); ++j)
        for (int i = 0; i < Zgrid.xsize(); ++i) {
            const float z = Zgrid.z(i, j);
            if (z < 0) continue;
            const bool filled = Zgrid.filled(i, j);
            const float moved = float(double(z) + change);
            if (!std::isfinite(moved) || moved < 0 || (filled && undefinedCleared))
                Zgrid.zset(i, j, UndefinedHeight);
            else if (filled)
                Zgrid.zfill(i, j, moved);
            else
                Zgrid.zset(i, j, moved);
        }
    ContourLinesShift(ShownLevels, change);
    NewGridInstalled(NewGridLevels::Kept);
}

void RequestRegeneration(HWND mainWindow) {
    if (IsWindow(mainWindow)) PostMessage(mainWindow, WM_COMMAND, CmdAutomaticGeneration, 0);
}

}  // namespace

GenerationOptionsFields GenerationOptionsDialogFields(GenerationOptionsOpened& opened) {
    GenerationOptionsFields fields;
    fields.scanRatio = UINT(XpandScanRatio());
    fields.gridSizeRatio = UINT(GridSizeRatio());
    fields.densityRatio = UINT(XpandDensityRatio());
    fields.edgeFactor = UINT(XpandEdgeFactor());
    fields.sample = UINT(XpandSample());
    const float u = XpandUndefinedZ();
    if (u < 0) {
        opened.UndefWasSet = 0;
        fields.undefinedSet = false;
        fields.undefinedZ = FloatFieldText(0);
        opened.shownUndefined = 0;
    } else {
        opened.UndefWasSet = 1;
        fields.undefinedSet = true;
        fields.undefinedZ = FloatFieldText(double(u) - double(ScatterData.zAdjust()));
        // OK compares with the value as shown, rounded to the field's notation.
        ReadFloatField(fields.undefinedZ, opened.shownUndefined);
    }
    return fields;
}

DialogOutcome GenerationOptionsOK(HWND mainWindow, const GenerationOptionsFields& fields,
                                  const GenerationOptionsOpened& opened, ZShiftNotice notice) {
    int changed = 0;
    if (fields.undefinedSet) {
        double entered = 0;
        if (ReadFloatFieldSingle(fields.undefinedZ, entered)) return DialogOutcome::StayOpen;
        if (!(entered == opened.shownUndefined && opened.UndefWasSet == 1)) {
            const float before = ScatterData.zAdjust();
            ScatterData.zAdjust(0);
            const float lowest = ScatterData.zMin();  // the raw minimum now
            float shift = 0;
            double undefined = 0;
            if (lowest > entered) {
                shift = float(-entered);
            } else {
                shift = -lowest;
                undefined = double(shift) + entered;  // the entered value above the lowest point
            }
            // A shift that would carry a height, or the undefined value,
            // beyond the float range is refused like a number that cannot be
            // read.
            const ZShiftEffect effect = ZShiftEffectOf(ScatterData, shift);
            if (!effect.fits || !(std::fabs(undefined) <= double(FLT_MAX))) {
                ScatterData.zAdjust(before);
                ReportUnusableNumber(entered);
                return DialogOutcome::StayOpen;
            }
            if (effect.LosesPrecision() && notice != nullptr) notice(shift, effect);
            ScatterData.zAdjust(shift);
            const float u = float(undefined);
            if (u < 0) DoAssert("UndefZ >= 0.0", "DIALOGBX", 317);
            XpandUndefinedZ(u);
            MoveGridHeights(before, shift, false);
            changed = 1;
        }
    } else if (opened.UndefWasSet == 1) {
        const float before = ScatterData.zAdjust();
        ScatterData.zAdjust(0);
        ScatterData.zAdjust(-ScatterData.zMin());
        XpandUndefinedZ(UndefinedHeight);
        MoveGridHeights(before, ScatterData.zAdjust(), true);
        changed = 1;
    }

    // The setters apply their own limits and return the value before.
    if (XpandScanRatio(int(fields.scanRatio)) != int(fields.scanRatio)) changed = 1;
    if (XpandDensityRatio(int(fields.densityRatio)) != int(fields.densityRatio)) changed = 1;
    if (XpandEdgeFactor(int(fields.edgeFactor)) != int(fields.edgeFactor)) changed = 1;

    // The sample must leave at least 3 points for generation.
    const long n = long(fields.sample);
    if (n == 1 || (n != 0 && ScatterData.Size() / n >= 3)) {
        if (XpandSample(n) != n) changed = 1;
    } else {
        NotifyUser(Message::SampleTooLarge);
    }

    // The ratio takes effect at the next input and needs no new grid now.
    const int g = int(fields.gridSizeRatio);
    if (g != GridSizeRatio()) {
        if (g > 20 || g < 1) {
            NotifyUser(Message::GridSizeRatioOutOfRange);
            return DialogOutcome::StayOpen;
        }
        GridSizeRatio(g);
    }
    if (changed) RequestRegeneration(mainWindow);
    return DialogOutcome::Close;
}

namespace {
// The window's note when the undefined value's shift costs the heights digits.
void NoteLostPrecision(float shift, const ZShiftEffect& effect) {
    NotifyUser(ZShiftWarningText(shift, effect).c_str());
}
}  // namespace

BOOL TECHNICALDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        const GenerationOptionsFields fields = GenerationOptionsDialogFields(openedState);
        SetDlgItemInt(hDlg, IdTechnicalScan, fields.scanRatio, 0);
        SetDlgItemInt(hDlg, IdTechnicalGridRatio, fields.gridSizeRatio, 0);
        SetDlgItemInt(hDlg, IdTechnicalDistance, fields.densityRatio, 0);
        SetDlgItemInt(hDlg, IdTechnicalEdge, fields.edgeFactor, 0);
        SetDlgItemInt(hDlg, IdTechnicalSample, fields.sample, 0);
        CheckDlgButton(hDlg, IdTechnicalUndefinedSet, fields.undefinedSet ? BST_CHECKED : BST_UNCHECKED);
        SetDlgItemText(hDlg, IdTechnicalUndefined, fields.undefinedZ.c_str());
        if (openedState.UndefWasSet) GetDlgItemFloat(hDlg, IdTechnicalUndefined, openedState.shownUndefined);
        return 1;
    }
    case WM_COMMAND:
        switch (wParam) {
        case IDOK: {
            GenerationOptionsFields fields;
            fields.undefinedSet = IsDlgButtonChecked(hDlg, IdTechnicalUndefinedSet) == BST_CHECKED;
            fields.undefinedZ = DlgItemText(hDlg, IdTechnicalUndefined);
            fields.scanRatio = GetDlgItemWord(hDlg, IdTechnicalScan);
            fields.densityRatio = GetDlgItemWord(hDlg, IdTechnicalDistance);
            fields.edgeFactor = GetDlgItemWord(hDlg, IdTechnicalEdge);
            fields.sample = GetDlgItemWord(hDlg, IdTechnicalSample);
            fields.gridSizeRatio = GetDlgItemWord(hDlg, IdTechnicalGridRatio);
            if (GenerationOptionsOK(GetParent(hDlg), fields, openedState, &NoteLostPrecision) == DialogOutcome::Close)
                EndDialog(hDlg, 0);
            return 1;
        }
        case IDCANCEL: EndDialog(hDlg, 0); return 1;
        case IdDialogHelp: ShowDialogHelp(hDlg, 5); return 1;
        default: return 0;
        }
    default: return 0;
    }
}
