// The right-click lookup on the 3d surface.  The hidden-surface view offers
// none; the transparent view finds the projected node or data point nearest
// to the click on the screen.
#include "platform/message.h"
#include "platform/user.h"
#include "shell/TESSORAL.h"
#include "shell/UTILITYS.h"
#include "views/PAINTCON.h"

void xyInfo3d(int, int, ContourOptionsType& options) {
    if (options.HiddenGrid) {
        NotifyUser(23);
        if (hGridLocationDlgBox) PostMessage(hGridLocationDlgBox, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    SetWaitCursor();
    SetxyInfo(-1, -1);
    RestoreCursor();
}
