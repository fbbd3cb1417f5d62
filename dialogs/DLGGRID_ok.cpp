// What "OK" of the grid line dialog does with the fields it has read.
#include <cfloat>
#include <cmath>

#include "dialogs/DLGGRID.h"
#include "model/GRID.h"
#include "platform/user.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "base/UTILITYS.h"
#include "views/ROTATE.h"
#include "views/PAINTCON_levels.h"

namespace {

// The grid keeps its lines in single precision, adding the increment line by
// line; a little room is left for the rounding of those additions.
bool LinesFitFloat(double start, double increment, int count) {
    constexpr double limit = FLT_MAX * 0.999;
    const double last = start + (count - 1) * increment;
    return std::fabs(start) <= limit && std::fabs(last) <= limit;
}

}  // namespace

bool GridIncrementsUsable(const GridLineFields& f) {
    // An increment too small for a float would put every line in one place.
    return f.xincrement > 0 && f.yincrement > 0 && float(f.xincrement) > 0 && float(f.yincrement) > 0;
}

int GridLineCount(double start, double increment, double end) {
    const double n = (end - start) / increment + 1.5;
    if (!(n > -32768.0)) return n != n ? 0 : -32768;
    if (n > 32767.0) return 32767;
    return int(n);
}

DialogOutcome GridLinesOK(HWND mainWindow, const GridLineFields& f) {
    if (ScatterData.Size() < 3) {
        NotifyUser(24);
        return DialogOutcome::Close;
    }
    if (!GridIncrementsUsable(f)) {
        NotifyUser(20);
        return DialogOutcome::StayOpen;
    }
    const int nx = GridLineCount(f.xstart, f.xincrement, f.xend);
    const int ny = GridLineCount(f.ystart, f.yincrement, f.yend);
    if (nx < 3 || ny < 3) {
        NotifyUser(30);
        return DialogOutcome::StayOpen;
    }
    double xNorm = 0, yNorm = 0;
    LoadNormalization(xNorm, yNorm);
    const double xorigin = f.xstart - xNorm, yorigin = f.ystart - yNorm;
    if (nx > Zgrid.MaximumXY() || ny > Zgrid.MaximumXY() || !LinesFitFloat(xorigin, f.xincrement, nx) ||
        !LinesFitFloat(yorigin, f.yincrement, ny)) {
        NotifyUser(8);
        return DialogOutcome::StayOpen;
    }

    Zgrid.New(nx, ny);
    SetGridXY(float(xorigin), float(f.xincrement), float(yorigin), float(f.yincrement));
    ZapZgrid();
    PaintContourReset();
    ContourLinesSet();
    RotateReset();
    GridGeneratedOK = 0;
    InvalidateRect(mainWindow, nullptr, 1);
    if (IsWindow(mainWindow)) PostMessage(mainWindow, WM_COMMAND, CmdAutomaticGeneration, 0);
    if (!(GridXincrement > 0 && GridYincrement > 0)) DoAssert("xincr > 0 && yincr > 0", "DLGGRID", __LINE__);
    return DialogOutcome::Close;
}
