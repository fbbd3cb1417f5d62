// What "OK" of the grid line dialog does with the fields it has read.
#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "dialogs/DLGGRID.h"
#include "model/GRID.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "platform/message.h"
#include "platform/user.h"
#include "platform/window.h"
#include "resources/message_ids.h"
#include "resources/resource_ids.h"

// Checks the lines asked for in the dialog and, once they pass, replaces the grid with them.
// GridLinesOK tests in order of dependence: enough data, usable increments, line counts, then the
// float range. A refused layout leaves the dialog open for correction, while too little data
// closes it.
bool GridIncrementsUsable(double xincrement, double yincrement) {
    // An increment too small for a float would put every line in one place.
    return xincrement > 0 && yincrement > 0 && float(xincrement) > 0 && float(yincrement) > 0;
}

int GridLineCount(double start, double increment, double end) {
    // The 1.5 is one for the first line plus a half for rounding: 0 to 10 in steps of 3 gives
    // 4.83, so 4 lines.
    const double n = (end - start) / increment + 1.5;
    // Written as a negated test so that NaN, as from 0 / 0, lands here too and counts as 0 lines.
    if (!(n > -32768.0)) return n != n ? 0 : -32768;
    if (n > 32767.0) return 32767;
    return int(n);
}

DialogOutcome GridLinesOK(HWND mainWindow, const GridLineLayout& f) {
    if (ScatterData.Size() < 3) {
        NotifyUser(Message::NoInputData);
        return DialogOutcome::Close;
    }
    if (!GridIncrementsUsable(f.xincrement, f.yincrement)) {
        NotifyUser(Message::GridIncrementNotPositive);
        return DialogOutcome::StayOpen;
    }
    if (f.nx < 3 || f.ny < 3) {
        NotifyUser(Message::GridLineCountOutOfRange);
        return DialogOutcome::StayOpen;
    }
    if (f.nx > Zgrid.MaximumXY() || f.ny > Zgrid.MaximumXY()) {
        NotifyUser(Message::GridTooLarge);
        return DialogOutcome::StayOpen;
    }
    double xNorm = 0, yNorm = 0;
    LoadNormalization(xNorm, yNorm);
    // Subtracting in double before narrowing keeps digits that a large map coordinate would lose
    // as a float.
    const float xorigin = float(f.xstart - xNorm), yorigin = float(f.ystart - yNorm);
    // Lines beyond the float range are refused before the grid is touched.
    std::optional<Message> refused = GridLinesFit(xorigin, float(f.xincrement), f.nx);
    if (!refused) refused = GridLinesFit(yorigin, float(f.yincrement), f.ny);
    if (refused) {
        NotifyUser(*refused);
        return DialogOutcome::StayOpen;
    }

    // The checks above return before this point, so a layout they refuse leaves the old grid in
    // place.
    if (!Zgrid.New(f.nx, f.ny)) {
        NotifyUser(Message::GridOutOfMemory);
        return DialogOutcome::StayOpen;
    }
    SetGridXY(xorigin, float(f.xincrement), yorigin, float(f.yincrement),
              WideGridLines{true, f.xstart - xNorm, f.xincrement, f.ystart - yNorm, f.yincrement});
    ZapZgrid();
    NewGridInstalled(NewGridLevels::Spread);
    GridGeneratedOK = 0;
    InvalidateRect(mainWindow, nullptr, 1);
    // Posting returns at once; the command waits in the queue until the message loop runs.
    if (IsWindow(mainWindow)) PostMessage(mainWindow, WM_COMMAND, CmdAutomaticGeneration, 0);
    if (!(GridXincrement > 0 && GridYincrement > 0)) DoAssert("xincr > 0 && yincr > 0", "DLGGRID", __LINE__);
    return DialogOutcome::Close;
}
