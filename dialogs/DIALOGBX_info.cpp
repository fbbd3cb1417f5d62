// GRIDCOORDINATEINFO, the point information dialog.
//
// Created by the first right click and reused by every later one, it shows
// the nearest drawn data point (number, coordinates, z, comment, the "do not
// use for grid generation" flag) or grid location (indices, coordinates, z),
// each with the contour level closest in z.  Numbers are shown 1-based.
// Beyond those: a data point's residuals against the grid and against its
// leave-one-out estimate, and "Details..." with the explanation of the grid
// location or of that estimate, each from a run of the points and settings
// of the last generation over the grid's lines.
#include <cmath>
#include <cstring>
#include <string>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "dialogs/DIALOGBX.h"
#include "dialogs/DLGUTIL.h"
#include "gridgen/GRIDCHECK.h"
#include "gridgen/XPAND_explain.h"
#include "gridgen/XPAND_position.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "platform/dialog.h"
#include "platform/message.h"
#include "platform/user.h"
#include "platform/window.h"
#include "resources/message_ids.h"
#include "resources/resource_ids.h"
#include "views/PAINTCON_info.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_options.h"

namespace {

constexpr unsigned char FlagDoNotUse = 0x01;
constexpr int CommentLength = 254;  // characters taken from the comment field

// The data point shown, or -1, and what the store held for it when shown:
// OK applies only while the store still holds that point at that index (a
// new data set read meanwhile must not receive the old point's flag and
// comment).  The height is compared as stored, without the z offset, which
// a new undefined value moves while the data set stays the same.
long SelectedPoint = -1;
float shownX = 0, shownY = 0, shownStoredZ = 0;
long shownNodeX = -1, shownNodeY = -1;  // the grid location shown, or -1
char commentBaseline[CommentLength + 1] = " ";  // field 211 at creation

bool StillShownPoint(long i) {
    return i >= 0 && i < ScatterData.Size() && ScatterData.x(i) == shownX && ScatterData.y(i) == shownY &&
           ScatterData.zStored(i) == shownStoredZ;
}

// The level nearest to z in single precision; the lower one on a tie.
float ClosestLevel(const ContourLevels& levels, float z) {
    const float* lines = levels.ContourLines;
    int best = 0;
    for (int k = 1; k < levels.NumberOfContours; ++k)
        if (std::fabs(lines[k] - z) < std::fabs(lines[best] - z)) best = k;
    return lines[best];
}

// A residual as the field shows it.
void ShowResidual(HWND dlg, int id, const PointCheck& check) {
    if (check.found)
        SetDlgItemFloat(dlg, id, check.residual);
    else
        SetDlgItemText(dlg, id, "none");
}

void ShowResiduals(HWND dlg, long point) {
    SetWaitCursor();
    const XpandRun& run = XpandCheckingRun(Zgrid, ScatterData);
    const long entry = RunEntryOfPoint(run, point);
    if (entry < 0) {
        SetDlgItemText(dlg, IdInfoResidual, "not used");
        SetDlgItemText(dlg, IdInfoCrossValidation, "not used");
    } else {
        ShowResidual(dlg, IdInfoResidual, GridResidualOf(run, Zgrid, ScatterData, entry));
        ShowResidual(dlg, IdInfoCrossValidation, CrossValidationOf(run, ScatterData, entry));
    }
    RestoreCursor();
}

// "Details...": the explanation of what the dialog shows, in the details
// window; a beep when it shows nothing.
void Details(HWND hDlg) {
    const bool point = StillShownPoint(SelectedPoint);
    const bool node = shownNodeX >= 0 && shownNodeX < Zgrid.xsize() && shownNodeY < Zgrid.ysize();
    if (!point && !node) {
        MessageBeep(0);
        return;
    }
    SetWaitCursor();
    const XpandRun& run = XpandCheckingRun(Zgrid, ScatterData);
    std::string text;
    if (node) {
        text = ExplainNode(run, ScatterData, Zgrid, int(shownNodeX), int(shownNodeY));
    } else {
        const long entry = RunEntryOfPoint(run, SelectedPoint);
        text = entry >= 0 ? ExplainLeftOut(run, ScatterData, entry)
                          : "Point " + std::to_string(SelectedPoint + 1) +
                                " takes no part in grid generation: it is marked \"Do not use for grid "
                                "generation\", left out by the sampling, or beyond the distance cutoff of the "
                                "grid's border.\n";
    }
    RestoreCursor();
    ShowDetails(GetParent(hDlg), text);
}

void Close(HWND hDlg) {
    DestroyWindow(hDlg);
    if (hGridLocationDlgBox == hDlg) hGridLocationDlgBox = nullptr;
}

void OK(HWND hDlg) {
    char comment[CommentLength + 1];
    GetDlgItemText(hDlg, IdInfoComment, comment, sizeof comment);
    const bool doNotUse = IsDlgButtonChecked(hDlg, IdInfoDoNotUse) == BST_CHECKED;
    const long point = StillShownPoint(SelectedPoint) ? SelectedPoint : -1;
    PointInformationOK(GetParent(hDlg), point, doNotUse, comment, commentBaseline);
    Close(hDlg);
}

}  // namespace

void ClearPointInformation(HWND dlg) {
    SetDlgItemText(dlg, IdInfoKind, "Searching...");
    for (int id : {IdInfoFirst, IdInfoSecond, IdInfoX, IdInfoY, IdInfoZ, IdInfoContour, IdInfoComment,
                   IdInfoResidual, IdInfoCrossValidation})
        SetDlgItemText(dlg, id, " ");
    CheckDlgButton(dlg, IdInfoDoNotUse, BST_UNCHECKED);
    SelectedPoint = -1;  // what the fields no longer show, OK cannot change
    shownNodeX = shownNodeY = -1;
}

void ShowPointInformation(HWND dlg, const ContourLevels& levels) {
    long i = -1, j = -1;
    GetxyInfo(i, j);
    double x0 = 0, y0 = 0;
    LoadNormalization(x0, y0);
    const double za = ScatterData.zAdjust();
    SelectedPoint = -1;
    shownNodeX = shownNodeY = -1;
    CheckDlgButton(dlg, IdInfoDoNotUse, BST_UNCHECKED);
    if (i < 0) return;  // nothing found: the cleared fields stay

    float z = 0;
    if (j < 0) {
        if (i >= ScatterData.Size()) return;
        SelectedPoint = i;
        shownX = ScatterData.x(i);
        shownY = ScatterData.y(i);
        shownStoredZ = ScatterData.zStored(i);
        z = ScatterData.z(i);
        SetDlgItemText(dlg, IdInfoKind, "Data Point:");
        SetDlgItemLong(dlg, IdInfoFirst, i + 1);
        SetDlgItemText(dlg, IdInfoSecond, " ");
        SetDlgItemCoordinate(dlg, IdInfoX, shownX, x0);
        SetDlgItemCoordinate(dlg, IdInfoY, shownY, y0);
        SetDlgItemFloat(dlg, IdInfoZ, double(z) - za);
        SetDlgItemText(dlg, IdInfoComment, ScatterData.comment(i));
        if (ScatterData.flags(i) & FlagDoNotUse) CheckDlgButton(dlg, IdInfoDoNotUse, BST_CHECKED);
        ShowResiduals(dlg, i);
    } else {
        if (i >= Zgrid.xsize() || j >= Zgrid.ysize()) return;
        shownNodeX = i;
        shownNodeY = j;
        SetDlgItemText(dlg, IdInfoKind, "Grid Location:");
        SetDlgItemText(dlg, IdInfoResidual, " ");
        SetDlgItemText(dlg, IdInfoCrossValidation, " ");
        SetDlgItemText(dlg, IdInfoComment, " ");
        SetDlgItemLong(dlg, IdInfoFirst, i + 1);
        SetDlgItemLong(dlg, IdInfoSecond, j + 1);
        SetDlgItemCoordinate(dlg, IdInfoX, Zgrid.x(int(i)), x0);
        SetDlgItemCoordinate(dlg, IdInfoY, Zgrid.y(int(j)), y0);
        z = Zgrid.z(int(i), int(j));
        if (z < 0)
            SetDlgItemText(dlg, IdInfoZ, "Undefined");
        else
            SetDlgItemFloat(dlg, IdInfoZ, double(z) - za);
    }
    if (z < 0)
        SetDlgItemText(dlg, IdInfoContour, "Undefined");
    else
        SetDlgItemFloat(dlg, IdInfoContour, double(ClosestLevel(levels, z)) - za);
}

PointInformationChanges PointInformationOK(HWND mainWindow, long selectedPoint, bool doNotUse, const char* comment,
                                           const char* baseline) {
    PointInformationChanges changes;
    if (selectedPoint < 0 || selectedPoint >= ScatterData.Size()) return changes;
    const unsigned char flags = ScatterData.flags(selectedPoint);
    if (doNotUse != bool(flags & FlagDoNotUse)) {
        ScatterData.SetFlags(selectedPoint, doNotUse ? (flags | FlagDoNotUse) : (flags & ~FlagDoNotUse));
        changes.flagChanged = true;
        // A generation under way was started without the change: it gives
        // way to the new one instead of being reported as a second start.
        if (DoGenerateGrid && AutoGenerate && hGridgenDlgBox) SendMessage(hGridgenDlgBox, WM_CLOSE, 0, 0);
        PostMessage(mainWindow, WM_COMMAND, CmdAutomaticGeneration, 0);
    }
    if (std::strcmp(comment, baseline) != 0) {
        ScatterData.SetComment(selectedPoint, comment);
        changes.commentChanged = true;
        if (DrawingOptions.LabelComments) InvalidateRect(mainWindow, nullptr, 0);
    }
    return changes;
}

BOOL GRIDCOORDINATEINFODLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:  // lParam: the right click's client position, which the dialog keeps clear of
        PlaceWindowBeside(hDlg, GetParent(hDlg), std::int16_t(LOWORD(lParam)), std::int16_t(HIWORD(lParam)));
        ClearPointInformation(hDlg);
        GetDlgItemText(hDlg, IdInfoComment, commentBaseline, sizeof commentBaseline);
        return 1;
    case WM_COMMAND:
        switch (wParam) {
        case CmdInfoClear: ClearPointInformation(hDlg); return 1;
        case CmdInfoFill: ShowPointInformation(hDlg, ShownLevels); return 1;
        case IDOK: OK(hDlg); return 1;
        case IDCANCEL: Close(hDlg); return 1;
        case IdInfoDetails: Details(hDlg); return 1;
        case IdInfoHelp:
            if (!WinHelp(hDlg, "tessoral.hlp", HELP_CONTEXT, 1)) NotifyUser(Message::HelpNotAvailable);
            return 1;
        default: return 0;
        }
    case WM_CLOSE: Close(hDlg); return 1;
    case WM_DESTROY:  // also when the main window goes first
        if (hGridLocationDlgBox == hDlg) hGridLocationDlgBox = nullptr;
        return 0;
    default: return 0;
    }
}
