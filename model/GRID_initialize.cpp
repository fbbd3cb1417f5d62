// The grid set-up that follows every data load.
#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "model/GRID.h"
#include "model/SCATDATA.h"
#include "resources/message_ids.h"

int InitializeGrid(HWND& window) {
    SetWaitCursor();
    ZapZgrid();
    // A user-chosen undefined value lasts only until the next load.
    XpandUndefinedZ(UndefinedHeight);
    // Points that cannot carry a grid (too few, or all on one line of x or
    // of y) are refused as a whole: the lines of the previous data set
    // would not fit them.
    if (ScatterData.Size() < 3) NotifyUser(Message::TooFewPoints);
    if (ScatterData.Size() < 3 || !DefaultxyCoords()) {
        SetStartupState(window);
        RestoreCursor();  // the hourglass must not outlive the rejected load
        return 0;
    }
    FillGridXY();
    NewGridInstalled(NewGridLevels::Ten);
    RestoreCursor();
    return 1;
}
