// The main window's commands: point input, test data, generation, the
// automatic-generation switch, Exit, About and Help; the grid commands of the
// File menu, the View menu, the Edit menu's dialogs and the Zoom menu have
// files of their own.  Each command prompts (or opens its dialog), then calls
// its plain function (TESSORAL_actions.h).
#include "base/UTILITYS.h"
#include "dialogs/DIALOGBX.h"
#include "platform/dialog.h"
#include "platform/user.h"
#include "resources/message_ids.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "shell/TESSORAL_actions.h"
#include "shell/TESSORAL_desktop.h"
#include "shell/TESSORAL_paint.h"

namespace {

// Commands 11, 9 and 4: ask for a file, then read it.  A cancelled prompt
// leaves the current file name as it was.
void ReadPoints(HWND hwnd, const char* title, FileKind kind) {
    char chosen[sizeof FileName];
    HWND owner = hwnd;
    if (GetReadFile(chosen, owner, title)) OpenFileOfKind(owner, kind, chosen);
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
    case CmdInputMetric: ReadPoints(hwnd, "Open metric data file", FileKind::Metric); break;
    case CmdInputNOS: ReadPoints(hwnd, "Open NOS data file", FileKind::Nos); break;
    case CmdInputDCA: ReadPoints(hwnd, "Open DCA data file", FileKind::Dca); break;
    case CmdLoadTestData: LoadTestDataSet(hwnd); break;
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
    case CmdRememberSettings: RememberSettingsCommand(hwnd); break;
    default:
        if (!ViewCommand(hwnd, id) && !ZoomOrLookupCommand(hwnd, id) && !RecentFileCommand(hwnd, id))
            FileMenuCommand(hwnd, id);
        break;
    }
}
