// The print dialog.
#pragma once

#include "platform/gdi.h"
#include "platform/kernel.h"

constexpr UINT PD_RETURNDC = 0x0100;

struct PRINTDLG {
    UINT lStructSize = 0;
    HWND hwndOwner = nullptr;
    HGLOBAL hDevMode = nullptr;  // out: never set here (the settings live in the context)
    HGLOBAL hDevNames = nullptr;
    HDC hDC = nullptr;  // out, with PD_RETURNDC: the printer's context
    UINT Flags = 0;
};

// Asks for a printer; nonzero with hDC set (PD_RETURNDC) when the user
// chose one, 0 when cancelled.
BOOL PrintDlg(PRINTDLG* request);
