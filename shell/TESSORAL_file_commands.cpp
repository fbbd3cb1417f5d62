// The File menu's grid commands: save and load the grid file, the x,y,z and
// ER Mapper exports and the DXF drawing.
#include <cstring>

#include "base/UTILITYS.h"
#include "dialogs/DIALOGBX.h"
#include "files/DXFOUT.h"
#include "files/ERWRITE.h"
#include "files/GRIDFILE.h"
#include "platform/dialog.h"
#include "platform/user.h"
#include "resources/message_ids.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"

namespace {

// Command 12: the grid file behind the "Reading input data... " notice; no
// generation follows.  A cancelled prompt leaves the file name as it was; a
// file that is refused leaves the grid, the points and the titles shown.
void LoadGridCommand(HWND hwnd) {
    char chosen[sizeof FileName];
    HWND owner = hwnd;
    if (!GetReadFile(chosen, owner, "Open grid data file")) return;
    KeptDataSet previous(hwnd);
    std::memcpy(FileName, chosen, sizeof FileName);

    hReadingDataDlgBox = CreateDialog(hInst, "READINGDATA", hwnd, READINGDATADLGPROC);
    GridGeneratedOK = 0;
    const int loaded = LoadGridData(owner, FileName);
    DestroyWindow(hReadingDataDlgBox);
    hReadingDataDlgBox = nullptr;
    if (!loaded) return previous.Restore();
    GridGeneratedOK = 1;
    InvalidateRect(hwnd, nullptr, 0);
}

// Commands 13, 131, 132 and 6 need a grid: message 25 without one.
void GridOutputCommand(HWND hwnd, UINT id) {
    if (!GridGeneratedOK) {
        NotifyUser(Message::GridNotGenerated);
        return;
    }
    HWND owner = hwnd;
    switch (id) {
    case CmdSaveGrid: SaveGridData(owner); break;
    case CmdSaveXYZ: OutputXYZfile(owner); break;
    case CmdSaveERMapper: OutputERMapperFile(owner); break;
    case CmdOutputDXF: OutputDXFfile(owner, DrawingOptions, unsigned(PaintState)); break;
    default: break;
    }
}

}  // namespace

bool FileMenuCommand(HWND hwnd, UINT id) {
    switch (id) {
    case CmdLoadGrid: LoadGridCommand(hwnd); return true;
    case CmdSaveGrid:
    case CmdSaveXYZ:
    case CmdSaveERMapper:
    case CmdOutputDXF: GridOutputCommand(hwnd, id); return true;
    default: return false;
    }
}
