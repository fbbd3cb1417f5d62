// Start-up and the message loop.
//
// The loop handles one message per pass, a modeless dialog's through the
// dialog's own handling.  When the queue is empty and a grid is being
// generated it takes a step of the generation instead (one node, or a short
// block of nodes on the worker threads); when it is empty and nothing is
// generated it opens the next file given on the command line or dropped, or,
// with none waiting, waits for the next message.  Modal dialogs and
// message boxes run loops of their own, so generation pauses while one is
// open.
#include "platform/dialog.h"
#include "platform/dropped_files.h"
#include "platform/user.h"
#include "shell/TESSORAL.h"
#include "shell/TESSORAL_actions.h"
#include "shell/TESSORAL_desktop.h"

HWND CreateMainWindow(HINSTANCE hInstance, HINSTANCE hPrevInstance, int nCmdShow) {
    if (!hPrevInstance) {
        WNDCLASS windowClass;
        windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_SAVEBITS;
        windowClass.lpfnWndProc = WndProc;
        windowClass.hInstance = hInstance;
        windowClass.hIcon = LoadIcon(hInstance, "SURFACE");
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.lpszMenuName = "TESSORAL";
        windowClass.lpszClassName = "Tessoral";
        RegisterClass(&windowClass);  // a class already registered is reused
    }
    hInst = hInstance;
    // Where the window was when it last closed (the system's choice the first time).
    int x = 0, y = 0, width = 0, height = 0;
    UINT style = WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL;
    RememberedWindowPlace(x, y, width, height, style);
    HWND hwnd = CreateWindow("Tessoral", "Tessoral", style, x, y, width, height, nullptr, nullptr, hInstance, nullptr);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    hAccel = LoadAccelerators(hInstance, "TESSORAL");
    DragAcceptFiles(hwnd, 1);
    ShowRecentFiles(hwnd);
    return hwnd;
}

int MessageLoopPass(int& exitCode) {
    MSG msg;
    if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // Every modeless dialog answers its keys (Enter, Escape) as a modal one does.
        for (HWND dialog : {hGridgenDlgBox, hGridLocationDlgBox, hReadingDataDlgBox})
            if (dialog && IsDialogMessage(dialog, &msg)) return 1;
        if (msg.message == WM_QUIT) {
            exitCode = int(msg.wParam);
            return 0;
        }
        if (!TranslateAccelerator(hMainWindow, hAccel, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    } else if (DoGenerateGrid) {
        DoGenerateGrid = GenerationIdleStep() ? 1 : 0;
        if (!DoGenerateGrid) SendMessage(hGridgenDlgBox, WM_CLOSE, 0, 0);  // the dialog finishes the run
    } else if (!OpenNextWaitingFile(hMainWindow)) {                        // files given or dropped, one at a time
        WaitMessage();
    }
    return 1;
}

int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, const char*, int nCmdShow) {
    HWND hwnd = CreateMainWindow(hInstance, hPrevInstance, nCmdShow);
    RestoreRemembered(hwnd);
    RestoreLargeSurveys(hwnd);
    int exitCode = 0;
    while (MessageLoopPass(exitCode)) {
    }
    return exitCode;
}
