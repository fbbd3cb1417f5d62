// The right-click lookup on the 3d surface.  The hidden-surface view offers
// none; the transparent view finds the projected node or data point nearest
// to the click on the screen.
#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "platform/message.h"
#include "platform/window.h"
#include "platform/user.h"
#include "views/PAINTCON_info.h"
#include "views/PAINTCON_mapping.h"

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
