// The grid set-up that follows every data load.
#include "gridgen/XPAND.h"
#include "model/GRID.h"
#include "shell/TESSORAL.h"
#include "shell/UTILITYS.h"
#include "views/ROTATE.h"
#include "views/contour_levels.h"

int InitializeGrid(HWND& window) {
    SetWaitCursor();
    ZapZgrid();
    // A user-chosen undefined value lasts only until the next load.
    XpandUndefinedZ(ClearedHeight);
    if (ScatterData.Size() < 3) {
        NotifyUser(5);
        SetStartupState(window);
        RestoreCursor();  // the hourglass must not outlive the rejected load
        return 0;
    }
    DefaultxyCoords();
    FillGridXY();
    NumberOfContours = 10;
    PaintContourReset();
    RotateReset();
    RestoreCursor();
    return 1;
}
