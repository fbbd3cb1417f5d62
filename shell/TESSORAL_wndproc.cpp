// The main window procedure: creation, destruction, painting and commands.
#include "base/UTILITYS.h"
#include "platform/dropped_files.h"
#include "platform/user.h"
#include "shell/TESSORAL.h"
#include "shell/TESSORAL_desktop.h"
#include "shell/TESSORAL_paint.h"
#include "views/PAINTCON_pens.h"
#include "views/ROTATE.h"

namespace {

LRESULT OnCreate(HWND hwnd, LPARAM lParam) {
    const auto* creation = reinterpret_cast<const CREATESTRUCT*>(lParam);
    hInst = creation->hInstance;
    // WM_CREATE arrives while CreateWindow is still running, so the handle is stored here, before
    // CreateMainWindow gets it back.
    hMainWindow = hwnd;
    ShowScrollBar(hwnd, SB_BOTH, 0);
    SetStartupState(hwnd);
    RotateInitialize(Turn, Tilt, Aspect);
    CreatePens();
    // Zero lets the creation go on; -1 would make CreateWindow fail.
    return 0;
}

LRESULT OnDestroy(HWND hwnd) {
    if (DoGenerateGrid) SendMessage(hGridgenDlgBox, WM_CLOSE, 0, 0);  // ends the generation first
    // Done at this point because the window still exists during WM_DESTROY and its handle can
    // still be queried.
    RememberOnExit(hwnd);
    WinHelp(hwnd, "Tessoral.hlp", HELP_QUIT, 0);
    DestroyPens();
    if (hMainWindow == hwnd) hMainWindow = nullptr;
    // Posts the WM_QUIT that makes MessageLoopPass return 0, with 0 as the exit code.
    PostQuitMessage(0);
    return 0;
}

}  // namespace

LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return OnCreate(hwnd, lParam);
    case WM_DESTROY: return OnDestroy(hwnd);
    case WM_COMMAND: MainWindowCommand(hwnd, UINT(wParam)); return 0;
    case WM_PAINT: return PaintMainWindow(hwnd);
    case WM_LBUTTONDOWN: return OnLeftButtonDown(hwnd, wParam, lParam);
    case WM_RBUTTONDOWN: return OnRightButtonDown(hwnd, wParam, lParam);
    case WM_DROPFILES: return OnDropFiles(hwnd, wParam);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}
