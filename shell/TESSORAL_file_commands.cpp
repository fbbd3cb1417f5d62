// The File menu's grid commands: save and load the grid file, the x,y,z and
// ER Mapper exports, the DXF drawing, the GIS contours and the GeoTIFF; and
// the check that a grid is there.
#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "exports/DXFOUT.h"
#include "exports/gis_contours.h"
#include "files/ERWRITE.h"
#include "files/GRIDFILE.h"
#include "files/geotiff_output.h"
#include "resources/message_ids.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "shell/TESSORAL_actions.h"
#include "views/PAINTCON_options.h"

namespace {

// Command 12: ask for a grid file, then load it.  A cancelled prompt leaves
// the file name as it was.
void LoadGridCommand(HWND hwnd) {
    char chosen[sizeof FileName];
    HWND owner = hwnd;
    if (GetReadFile(chosen, owner, "Open grid data file")) OpenFileOfKind(owner, FileKind::Grid, chosen);
}

// Commands 13, 131, 132 and 6, and the GIS contours and the GeoTIFF, need a
// grid; each prompts for its file.
void GridOutputCommand(HWND hwnd, UINT id) {
    if (!RequireGrid()) return;
    HWND owner = hwnd;
    switch (id) {
    case CmdSaveGrid: SaveGridData(owner); break;
    case CmdSaveXYZ: OutputXYZfile(owner); break;
    case CmdSaveERMapper: OutputERMapperFile(owner); break;
    case CmdOutputDXF: OutputDXFfile(owner, DrawingOptions, unsigned(PaintState), ShownLevels); break;
    case CmdSaveGisContours: OutputGisContours(owner, ShownLevels, CoordinateSystem()); break;
    case CmdSaveGeoTiff: OutputGeoTiffFile(owner, CoordinateSystem()); break;
    default: break;
    }
}

}  // namespace

bool RequireGrid() {
    if (GridGeneratedOK) return true;
    NotifyUser(Message::GridNotGenerated);
    return false;
}

bool FileMenuCommand(HWND hwnd, UINT id) {
    switch (id) {
    case CmdLoadGrid: LoadGridCommand(hwnd); return true;
    case CmdSaveGrid:
    case CmdSaveXYZ:
    case CmdSaveERMapper:
    case CmdOutputDXF:
    case CmdSaveGisContours:
    case CmdSaveGeoTiff: GridOutputCommand(hwnd, id); return true;
    default: return false;
    }
}
