#include "batch/generate.h"

#include "batch/progress.h"
#include "dialogs/DIALOGBX.h"
#include "gridgen/XPAND.h"
#include "shell/TESSORAL.h"

namespace batch {

int GenerateGridNow(HWND& window) {
    if (!GenerationMayStart()) return 0;

    ProgressShow("Presorting", 0);
    PresortForGeneration(&ProgressPresorting);

    // The main loop's idle passes: one node each, until the last one.
    const long long nodes = (long long)Zgrid.xsize() * Zgrid.ysize();
    long long done = 0;
    ProgressShow("Generating", 0);
    while (DoGenerateGrid == 1) {
        DoGenerateGrid = std::int16_t(XpandPoint(RunningGeneration, Zgrid, ScatterData));
        ++done;
        if (nodes > 0) ProgressGenerating(done, nodes);
    }
    FinishGeneration(window, nullptr);  // the progress dialog's finish, without the dialog
    ProgressClear();
    return 1;
}

}  // namespace batch
