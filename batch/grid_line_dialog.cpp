// "Grid Line Coordinates" OK: the checks in the dialog's order, then the new
// grid lines, cleared nodes and fresh views.  Starts are typed in map units
// (decimal degrees for NOS data) and lose the normalization here; counts and
// increments are taken as typed.
#include "base/UTILITYS.h"
#include "batch/dialog_actions.h"
#include "model/GRID.h"
#include "shell/TESSORAL.h"
#include "views/PAINTCON_levels.h"
#include "views/ROTATE.h"

namespace batch {

int GridLineCoordinatesOK(HWND&, const GridLineRequest& lines) {
    if (ScatterData.Size() < 3) {
        NotifyUser(24);
        return 0;
    }
    // The grid keeps its lines in single precision: an increment too small
    // for a float would put every line in the same place.
    if (!(lines.xincrement > 0) || !(lines.yincrement > 0) || !(float(lines.xincrement) > 0) ||
        !(float(lines.yincrement) > 0)) {
        NotifyUser(20);
        return 0;
    }
    if (lines.nx < 3 || lines.ny < 3) {
        NotifyUser(30);
        return 0;
    }
    if (lines.nx > Zgrid.MaximumXY() || lines.ny > Zgrid.MaximumXY()) {
        NotifyUser(8);
        return 0;
    }

    double xNorm = 0, yNorm = 0;
    LoadNormalization(xNorm, yNorm);
    const float xorigin = float(lines.xstart - xNorm), yorigin = float(lines.ystart - yNorm);
    // Lines beyond the float range are refused before the grid is touched.
    int refused = GridLinesFit(xorigin, float(lines.xincrement), lines.nx);
    if (refused == 0) refused = GridLinesFit(yorigin, float(lines.yincrement), lines.ny);
    if (refused != 0) {
        NotifyUser(refused);
        return 0;
    }
    Zgrid.New(lines.nx, lines.ny);
    SetGridXY(xorigin, float(lines.xincrement), yorigin, float(lines.yincrement));
    ZapZgrid();
    PaintContourReset();
    ContourLinesSet();
    RotateReset();
    GridGeneratedOK = 0;
    return 1;
}

}  // namespace batch
