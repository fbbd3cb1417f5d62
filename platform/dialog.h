// Dialogs built from templates (resources/), driven by dialog procedures.
//
// A dialog procedure receives WM_INITDIALOG before the dialog shows (return
// nonzero to let the dialog choose the focus), WM_COMMAND with a control id
// when a button is pressed, WM_TIMER from its timers and WM_CLOSE when the
// user closes the frame.  It returns nonzero for a message it has handled; the
// dialog manager handles the rest: WM_CLOSE becomes WM_COMMAND IDCANCEL.
// Within a dialog Enter presses the default button (IDOK when there is none)
// and Escape sends IDCANCEL.
#pragma once

#include "platform/message.h"
#include "platform/types.h"
#include "platform/window.h"

using DLGPROC = BOOL (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Runs a modal dialog and returns the code given to EndDialog, or -1 when the
// template does not exist.  Its owner takes no input meanwhile; messages for
// other windows are still handled, but not the caller's own loop.
int DialogBox(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC procedure);
// Creates a modeless dialog; it lives until DestroyWindow.  0 when the
// template does not exist.  The Param form hands `initParam` to the dialog
// procedure as WM_INITDIALOG's lParam (CreateDialog gives 0).
HWND CreateDialog(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC procedure);
HWND CreateDialogParam(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC procedure, LPARAM initParam);
// Ends a modal dialog with `result` once its procedure returns.
BOOL EndDialog(HWND dialog, int result);
// Handles the message when it is meant for `dialog`: keyboard navigation and
// delivery to its procedure.  Returns 0 for messages of other windows.
BOOL IsDialogMessage(HWND dialog, MSG* message);

// Controls by id.  Each fails (0) when the dialog has no such control.
BOOL SetDlgItemText(HWND dialog, int id, const char* text);
// Copies at most size-1 characters and a NUL; returns the number copied.
int GetDlgItemText(HWND dialog, int id, char* buffer, int size);
// Shows `value` in decimal, as signed when `isSigned`, else as unsigned.
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// Reads an integer: blanks around it are allowed, a sign only when
// `isSigned`.  Anything else (or a value out of range) reads as 0 with
// *translated set to 0.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
constexpr UINT BST_UNCHECKED = 0;
constexpr UINT BST_CHECKED = 1;
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
