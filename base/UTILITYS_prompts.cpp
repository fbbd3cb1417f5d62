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

// One prompt for `file`: of the types `filter` lists, the first chosen; a
// name typed without an extension gets `extension` (when not null).
short RunPrompt(char* file, HWND& owner, const char* title, bool save, const char* filter,
                const char* extension = nullptr) {
    file[0] = '\0';
    OPENFILENAME request;
    request.hwndOwner = owner;
    request.lpstrFilter = filter;
    request.nFilterIndex = 1;
    request.lpstrFile = file;
    request.nMaxFile = UINT(FilePathSize);
    request.lpstrTitle = title;
    request.Flags = OFN_PATHMUSTEXIST | (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    request.lpstrDefExt = extension;
    const BOOL chosen = save ? GetSaveFileName(&request) : GetOpenFileName(&request);
    return chosen ? 1 : 0;
}

// The prompts with the message table's filter list.
short RunPrompt(char* file, HWND& owner, const char* title, bool save) {
    char filter[256] = {};
    if (!LoadFilter(filter)) DoAssert("cbString != 0", "UTILITYS", save ? 167 : 128);
    return RunPrompt(file, owner, title, save, filter);
}

}  // namespace

short GetReadFile(char* file, HWND& owner, const char* title) { return RunPrompt(file, owner, title, false); }
short GetSaveFile(char* file, HWND& owner, const char* title) { return RunPrompt(file, owner, title, true); }

short GetSaveFileOfType(char* file, HWND& owner, const char* title, const char* filter, const char* extension) {
    return RunPrompt(file, owner, title, true, filter, extension);
}

void SetWaitCursor() {
    savedCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    ShowCursor(1);
}

void RestoreCursor() {
    ShowCursor(0);
    SetCursor(savedCursor);
}
