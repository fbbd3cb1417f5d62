// Starting a grid generation: the menus that could change the data are
// grayed, the progress dialog opens, the points are presorted, and the main
// loop then computes one node whenever it is idle.
#include <initializer_list>
#include <utility>

#include "base/UTILITYS.h"
#include "dialogs/DIALOGBX.h"
#include "gridgen/XPAND.h"
#include "platform/dialog.h"
#include "resources/message_ids.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"

int GenerationMayStart() {
    Zooming = 0;
    if (DoGenerateGrid) {
        DoAssert("!DoGenerateGrid", "TESSORAL", 399);
        // Carry on with a fresh run: the running one ends first, so that
        // there is never more than one progress dialog.
        SendMessage(hGridgenDlgBox, WM_CLOSE, 0, 0);
    }
    if (ScatterData.Size() < 3) {
        NotifyUser(Message::NoPointsToGenerate);
        return 0;
    }
    return 1;
}

void PresortForGeneration(ProgressCallback observer) {
    SetWaitCursor();
    RunningGeneration = XpandInit(Zgrid, ScatterData, XpandProgramSettings(), observer, std::move(RunningGeneration));
    RestoreCursor();
    DoGenerateGrid = 1;
    GridGeneratedOK = 1;
}

void StartGeneration(HWND hwnd) {
    if (!GenerationMayStart()) return;
    HMENU menu = GetMenu(hwnd);
    for (UINT position : {MenuPositionFile, MenuPositionView, MenuPositionEdit})
        EnableMenuItem(menu, position, MF_BYPOSITION | MF_GRAYED);
    DrawMenuBar(hwnd);

    hGridgenDlgBox = CreateDialog(hInst, "GRIDGENBOX", hwnd, GRIDGENDLGPROC);
    PostMessage(hGridgenDlgBox, WM_COMMAND, CmdGridgenStart, 0);

    PresortForGeneration();
}
