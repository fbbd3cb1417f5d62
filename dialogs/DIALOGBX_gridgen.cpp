// GRIDGENBOX, the progress dialog of a grid generation.
//
// It shows the run's figures, refreshed from a 1000 ms timer, and offers
// Cancel.  Its finish (Cancel, the close request of the main loop at the end
// of the run or of the main window's destruction, or a tick after the end)
// is how every generation ends.

#include <initializer_list>
#include <string>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "dialogs/DIALOGBX.h"
#include "gridgen/XPAND.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "platform/menu.h"
#include "platform/message.h"
#include "platform/user.h"
#include "platform/window.h"
#include "resources/message_ids.h"
#include "resources/resource_ids.h"

namespace {

constexpr UINT RefreshTimer = 1;

void SetCount(HWND hDlg, int id, long value) { SetDlgItemText(hDlg, id, std::to_string(value).c_str()); }

void ShowFigures(HWND hDlg) {
    SetDlgItemInt(hDlg, IdGridgenDone, UINT(XpandPercentDone(RunningGeneration)), 0);
    SetDlgItemInt(hDlg, IdGridgenBandWidth, UINT(XpandBandWidth(RunningGeneration)), 0);
    SetDlgItemInt(hDlg, IdGridgenShell, UINT(XpandPercentShell(RunningGeneration)), 0);
}

}  // namespace

void FinishGeneration(HWND mainWindow, HWND progressDialog) {
    NewGridInstalled(NewGridLevels::Spread);  // levels over the grid's range as it now is, complete or not
    InvalidateRect(mainWindow, nullptr, 0);
    HMENU menu = GetMenu(mainWindow);
    for (UINT position : {MenuPositionFile, MenuPositionView, MenuPositionEdit})
        EnableMenuItem(menu, position, MF_BYPOSITION | MF_ENABLED);
    DrawMenuBar(mainWindow);
    if (progressDialog != nullptr) {
        KillTimer(progressDialog, RefreshTimer);
        DestroyWindow(progressDialog);
        if (hGridgenDlgBox == progressDialog) hGridgenDlgBox = nullptr;
    }
    DoGenerateGrid = 0;
    Zgrid.collapse();
}

BOOL GRIDGENDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemInt(hDlg, IdGridgenSample, UINT(XpandSample()), 0);
        SetDlgItemInt(hDlg, IdGridgenDone, 0, 0);
        SetDlgItemInt(hDlg, IdGridgenXsize, UINT(Zgrid.xsize()), 0);
        SetDlgItemInt(hDlg, IdGridgenYsize, UINT(Zgrid.ysize()), 0);
        SetDlgItemInt(hDlg, IdGridgenBandWidth, 0, 0);
        SetCount(hDlg, IdGridgenPoints, ScatterData.Size());
        SetDlgItemInt(hDlg, IdGridgenShell, 0, 0);
        return 1;
    case WM_COMMAND:
        switch (wParam) {
        case CmdGridgenStart:
            if (!SetTimer(hDlg, RefreshTimer, 1000, nullptr)) NotifyUser(Message::TooManyTimers);
            SetDlgItemText(hDlg, IdGridgenStatus, "Generating...");
            return 1;
        case IdGridgenHelp:
            if (!WinHelp(hDlg, "tessoral.hlp", HELP_CONTEXT, 6)) NotifyUser(Message::HelpNotAvailable);
            return 1;
        case IDCANCEL: FinishGeneration(GetParent(hDlg), hDlg); return 1;
        default: return 0;
        }
    case WM_TIMER:
        if (DoGenerateGrid)
            ShowFigures(hDlg);
        else
            FinishGeneration(GetParent(hDlg), hDlg);
        return 1;
    case WM_CLOSE: FinishGeneration(GetParent(hDlg), hDlg); return 1;
    default: return 0;
    }
}
