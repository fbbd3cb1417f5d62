#include "batch/generate.h"

#include "base/parallel.h"
#include "batch/progress.h"
#include "dialogs/DIALOGBX.h"
#include "gridgen/XPAND.h"
#include "shell/TESSORAL.h"

namespace batch {

namespace {
constexpr long NodesPerBlock = 4096;  // a redraw of the progress bar between blocks
}

int GenerateGridNow(HWND& window) {
    if (!GenerationMayStart()) return 0;

    ProgressShow("Presorting", 0);
    PresortForGeneration(&ProgressPresorting);

    // The main loop's idle passes, until the last node: one node each on
    // one thread, a block of nodes each on several.
    const long long nodes = (long long)Zgrid.xsize() * Zgrid.ysize();
    const long block = WorkerThreads() == 1 ? 1 : NodesPerBlock;
    long long done = 0;
    ProgressShow("Generating", 0);
    while (DoGenerateGrid == 1) {
        DoGenerateGrid = std::int16_t(XpandPoints(RunningGeneration, Zgrid, ScatterData, block));
        done += block;
        if (nodes > 0) ProgressGenerating(done < nodes ? done : nodes, nodes);
    }
    FinishGeneration(window, nullptr);  // the progress dialog's finish, without the dialog
    ProgressClear();
    return 1;
}

}  // namespace batch
