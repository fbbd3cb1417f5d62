// Reporting services of the window system: message boxes, beeps, cursors,
// string resources, window titles and help.
#pragma once

#include "platform/types.h"

// Message box styles: one button set, one icon, one modality, or-ed together.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_BUTTONMASK = 0x000F;
constexpr UINT MB_ICONHAND = 0x0010;      // stop sign
constexpr UINT MB_ICONQUESTION = 0x0020;  // only used as a beep kind
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;  // information
constexpr UINT MB_ICONMASK = 0x00F0;
constexpr UINT MB_TASKMODAL = 0x2000;

// Message box answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Shows a modal box and returns the button pressed (IDOK or IDCANCEL).
int MessageBox(HWND owner, const char* text, const char* caption, UINT style);

// The system's box for a command that ran out of memory (caption "Out of
// memory", stop icon): what the command had done stays, the rest is not done.
void ReportOutOfMemory();

// Sounds the system sound of a kind: 0 (default), MB_ICONQUESTION, MB_ICONEXCLAMATION, ...
BOOL MessageBeep(UINT kind);

// Copies string resource `id` into buffer (at most size-1 characters and a NUL);
// returns the number of characters copied, 0 when there is no such string.
int LoadString(HINSTANCE instance, UINT id, char* buffer, int size);

// Cursors.
constexpr int IDC_ARROW = 1;
constexpr int IDC_WAIT = 2;
HCURSOR LoadCursor(HINSTANCE instance, int id);  // instance 0: a system cursor
HCURSOR SetCursor(HCURSOR cursor);               // returns the cursor it replaced
int ShowCursor(BOOL show);                       // returns the new display count

// Window title.
BOOL SetWindowText(HWND window, const char* text);
int GetWindowText(HWND window, char* buffer, int size);

// Help requests.
constexpr UINT HELP_CONTEXT = 1;
constexpr UINT HELP_QUIT = 2;
constexpr UINT HELP_INDEX = 3;
// Returns 0 when the request fails (for instance, when no help file is installed).
BOOL WinHelp(HWND window, const char* helpFile, UINT command, unsigned long data);
