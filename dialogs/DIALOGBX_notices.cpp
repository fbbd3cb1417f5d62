// The About box and the notice shown while a file is read.
#include "base/TESSORAL.h"
#include "dialogs/DIALOGBX.h"
#include "platform/user.h"
#include "platform/window.h"

// Handles two windows that take no input: the reading notice destroys itself on a close message,
// while the About box ends on OK or Cancel.
BOOL READINGDATADLGPROC(HWND hDlg, UINT message, WPARAM, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return 1;
    case WM_CLOSE:
        DestroyWindow(hDlg);
        // The shared handle is cleared only if it still names this window.
        if (hReadingDataDlgBox == hDlg) hReadingDataDlgBox = nullptr;
        return 1;
    default: return 0;
    }
}

BOOL ABOUTDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return 1;
    case WM_COMMAND:
        if (wParam == IDOK || wParam == IDCANCEL) {
            EndDialog(hDlg, 1);
            return 1;
        }
        return 0;
    default: return 0;
    }
}
