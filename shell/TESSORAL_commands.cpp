// The main window's commands: point input, test data, generation, the
// automatic-generation switch, Exit, About and Help; the grid commands of the
// File menu are in TESSORAL_file_commands.cpp.  The commands of the
// views, the settings dialogs and the outputs are handled by their own
// modules as they are added here.
#include <cstring>

#include "base/UTILITYS.h"
#include "dialogs/DIALOGBX.h"
#include "files/LOADDATA.h"
#include "platform/dialog.h"
#include "platform/user.h"
#include "resources/message_ids.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "shell/TESSORAL_paint.h"
#include "shell/TESSORAL_view_commands.h"

namespace {

using PointReader = int (*)(HWND&, const char*);

// Commands 11, 9 and 4: ask for a file, read it behind the "Reading input
// data... " notice, and on success have the grid generated.  A cancelled
// prompt leaves the current file name as it was; a read that fails leaves
// the data set, the grid and the titles that were shown.
void ReadPoints(HWND hwnd, const char* title, PointReader reader) {
    char chosen[sizeof FileName];
    HWND owner = hwnd;
    if (!GetReadFile(chosen, owner, title)) return;
    KeptDataSet previous(hwnd);
    std::memcpy(FileName, chosen, sizeof FileName);

    hReadingDataDlgBox = CreateDialog(hInst, "READINGDATA", hwnd, READINGDATADLGPROC);
    const int read = reader(owner, FileName);
    DestroyWindow(hReadingDataDlgBox);
    hReadingDataDlgBox = nullptr;
    if (!read) return previous.Restore();
    GridGeneratedOK = 0;
    InvalidateRect(hwnd, nullptr, 0);
    PostMessage(hwnd, WM_COMMAND, CmdAutomaticGeneration, 0);
}

void LoadTestDataCommand(HWND hwnd) {
    Zooming = 0;
    LoadTestData(hwnd);
    std::strcpy(FileName, "Internal test data");
    GridGeneratedOK = 0;
    InvalidateRect(hwnd, nullptr, 0);
    PostMessage(hwnd, WM_COMMAND, CmdAutomaticGeneration, 0);
}

}  // namespace

void FlipOption(HWND, HMENU menu, std::int16_t& option, unsigned id) {
    if (option) {
        CheckMenuItem(menu, id, MF_BYCOMMAND | MF_UNCHECKED);
        option = 0;
    } else {
        CheckMenuItem(menu, id, MF_BYCOMMAND | MF_CHECKED);
        option = 1;
    }
}

void MainWindowCommand(HWND hwnd, UINT id) {
    if (EditMenuCommand(hwnd, id)) return;
    switch (id) {
    case CmdInputMetric: ReadPoints(hwnd, "Open metric data file", LoadFileMetricData); break;
    case CmdInputNOS: ReadPoints(hwnd, "Open NOS data file", LoadFileNOSData); break;
    case CmdInputDCA: ReadPoints(hwnd, "Open DCA data file", LoadFileDCAData); break;
    case CmdLoadTestData: LoadTestDataCommand(hwnd); break;
    case CmdGenerateGrid: StartGeneration(hwnd); break;
    case CmdAutomaticGeneration:
        if (AutoGenerate) StartGeneration(hwnd);
        break;
    case CmdAutoGenerate: FlipOption(hwnd, GetMenu(hwnd), AutoGenerate, CmdAutoGenerate); break;
    case CmdExit: DestroyWindow(hwnd); break;
    case CmdAbout: DialogBox(hInst, "ABOUTBOX", hwnd, ABOUTDLGPROC); break;
    case CmdHelp:
        if (!WinHelp(hwnd, "Tessoral.hlp", HELP_INDEX, 0)) NotifyUser(Message::HelpNotAvailable);
        break;
    case CmdPrint: PrintCommand(hwnd); break;
    case CmdCopy: CopyToClipboard(hwnd); break;
    default:
        if (!ViewCommand(hwnd, id) && !ZoomOrLookupCommand(hwnd, id)) FileMenuCommand(hwnd, id);
        break;
    }
}
