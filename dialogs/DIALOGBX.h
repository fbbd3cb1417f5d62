// Dialog procedures of the progress dialog, the reading notice and the About box.
#pragma once

#include "platform/dialog.h"

// GRIDGENBOX: figures of the running generation, Cancel and Help; its
// finish (Cancel, close request, or a tick after the end) ends the generation.
BOOL GRIDGENDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
// READINGDATA: the notice shown while a file is read.
BOOL READINGDATADLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
// ABOUTBOX: OK or Cancel closes it.
BOOL ABOUTDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// GRIDCOORDINATEINFO: what the last right click found.  Command 210 clears
// it ("Searching..."), command 206 fills it from GetxyInfo; OK stores a
// changed "do not use" flag and comment of the point shown.  Modeless; it
// clears hGridLocationDlgBox when it goes.
BOOL GRIDCOORDINATEINFODLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// The point information dialog's fields: the cleared state, and the result
// of the last lookup (a data point, a grid location, or nothing).
void ClearPointInformation(HWND dlg);
void ShowPointInformation(HWND dlg);

// What OK of the point information dialog does with what its fields hold:
// for data point `selectedPoint` (-1: a grid location or nothing, which
// changes nothing), bit 0 of its flags follows `doNotUse`, and `comment`
// replaces its comment when it differs from `commentBaseline`.  A changed
// flag asks the main window for a regeneration (command 7), a changed
// comment for a repaint when comments are drawn.
struct PointInformationChanges {
    bool flagChanged = false;
    bool commentChanged = false;
};
PointInformationChanges PointInformationOK(HWND mainWindow, long selectedPoint, bool doNotUse, const char* comment,
                                           const char* commentBaseline);
