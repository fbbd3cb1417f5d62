// The file prompts and the wait cursor.
#include <cstring>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "platform/commdlg.h"
#include "platform/user.h"
#include "resources/message_ids.h"

namespace {

HCURSOR savedCursor = nullptr;  // the one saved-cursor slot

// Loads the filter text (Message::FileFilter) and turns it into a NUL-separated pair list:
// its last character is the separator.  Returns false when the text is missing.
bool LoadFilter(char (&filter)[256]) {
    const int length = LoadString(hInst, UINT(Message::FileFilter), filter, 255);
    if (length == 0) return false;
    const char separator = filter[length - 1];
    for (int i = 0; i < length; ++i)
        if (filter[i] == separator) filter[i] = '\0';
    filter[length] = '\0';
    return true;
}

short RunPrompt(char* file, HWND& owner, const char* title, bool save) {
    file[0] = '\0';
    char filter[256] = {};
    if (!LoadFilter(filter)) DoAssert("cbString != 0", "UTILITYS", save ? 167 : 128);

    OPENFILENAME request;
    request.hwndOwner = owner;
    request.lpstrFilter = filter;
    request.nFilterIndex = 1;
    request.lpstrFile = file;
    request.nMaxFile = UINT(FilePathSize);
    request.lpstrTitle = title;
    request.Flags = OFN_PATHMUSTEXIST | (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    const BOOL chosen = save ? GetSaveFileName(&request) : GetOpenFileName(&request);
    return chosen ? 1 : 0;
}

}  // namespace

short GetReadFile(char* file, HWND& owner, const char* title) { return RunPrompt(file, owner, title, false); }
short GetSaveFile(char* file, HWND& owner, const char* title) { return RunPrompt(file, owner, title, true); }

short GetSaveFileOfType(char* file, HWND& owner, const char* title, const char* filter, const char* extension) {
    file[0] = '\0';
    OPENFILENAME request;
    request.hwndOwner = owner;
    request.lpstrFilter = filter;
    request.nFilterIndex = 1;
    request.lpstrFile = file;
    request.nMaxFile = UINT(FilePathSize);
    request.lpstrTitle = title;
    request.Flags = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
    request.lpstrDefExt = extension;
    return GetSaveFileName(&request) ? 1 : 0;
}

void SetWaitCursor() {
    savedCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    ShowCursor(1);
}

void RestoreCursor() {
    ShowCursor(0);
    SetCursor(savedCursor);
}
