// File prompts: the open and save dialogs.
#pragma once

#include "platform/types.h"

constexpr UINT OFN_OVERWRITEPROMPT = 0x0002;     // ask before replacing an existing file
constexpr UINT OFN_PATHMUSTEXIST = 0x0800;       // the folder must exist
constexpr UINT OFN_FILEMUSTEXIST = 0x1000;       // the file must exist (open prompts)
constexpr UINT OFN_EXTENSIONDIFFERENT = 0x0400;  // out: the extension typed differs from lpstrDefExt

// One request to a file prompt.  The filter is a list of NUL-terminated
// description/pattern pairs ended by an empty string.
struct OPENFILENAME {
    HWND hwndOwner = nullptr;
    const char* lpstrFilter = nullptr;
    UINT nFilterIndex = 0;      // 1-based index of the selected pair
    char* lpstrFile = nullptr;  // in: initial name; out: chosen path
    UINT nMaxFile = 0;          // size of lpstrFile including the NUL
    const char* lpstrTitle = nullptr;
    UINT Flags = 0;                     // in: OFN_* requests; out: OFN_EXTENSIONDIFFERENT too
    const char* lpstrDefExt = nullptr;  // appended (after a dot) to a name typed without extension
    UINT nFileOffset = 0;               // out: offset of the file name in lpstrFile
    UINT nFileExtension = 0;            // out: offset of the extension, 0 when there is none
};

// Both return nonzero when the user chose a file, 0 when the prompt was cancelled.
BOOL GetOpenFileName(OPENFILENAME* request);
BOOL GetSaveFileName(OPENFILENAME* request);
