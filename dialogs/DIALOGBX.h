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
