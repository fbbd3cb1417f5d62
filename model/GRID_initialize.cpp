// The grid set-up that follows every data load.
#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "model/GRID.h"
#include "model/SCATDATA.h"

int InitializeGrid(HWND& window) {
    SetWaitCursor();
    ZapZgrid();
    // A user-chosen undefined value lasts only until the next load.
    XpandUndefinedZ(UndefinedHeight);
    if (ScatterData.Size() < 3) {
        NotifyUser(5);
        SetStartupState(window);
        RestoreCursor();  // the hourglass must not outlive the rejected load
        return 0;
    }
    DefaultxyCoords();
    FillGridXY();
    NewGridInstalled(NewGridLevels::Ten);
    RestoreCursor();
    return 1;
}
