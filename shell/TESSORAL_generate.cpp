// Starting a grid generation: the menus that could change the data are
// grayed, the progress dialog opens, the points are presorted, and the main
// loop then takes a step of the generation whenever it is idle.
#include <chrono>
#include <initializer_list>
#include <utility>

#include "base/UTILITYS.h"
#include "base/parallel.h"
#include "dialogs/DIALOGBX.h"
#include "gridgen/XPAND.h"
#include "platform/dialog.h"
#include "resources/message_ids.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"

namespace {

// The idle steps on several threads: a step's block of nodes starts at 64
// nodes a thread and grows while a step takes less than half of StepSeconds
// (four times as fast while under an eighth of it), and halves while a step
// takes more than twice as long, so that input waits about that long at most.
constexpr double StepSeconds = 0.010;
long stepNodes = 1;

}  // namespace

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
    stepNodes = 64L * WorkerThreads();
}

int GenerationIdleStep() {
    if (WorkerThreads() == 1) return XpandPoint(RunningGeneration, Zgrid, ScatterData);
    const auto start = std::chrono::steady_clock::now();
    const int more = XpandPoints(RunningGeneration, Zgrid, ScatterData, stepNodes);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (stepNodes < RunningGeneration.TotalGridPoints && took < StepSeconds / 2)
        stepNodes *= took < StepSeconds / 8 ? 4 : 2;
    else if (took > 2 * StepSeconds && stepNodes > 1)
        stepNodes /= 2;
    return more;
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
