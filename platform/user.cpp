// Forwarding of the reporting services to the installed backend.
#include "platform/user.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/backend.h"
#include "platform/text_buffer.h"

namespace {
// Set through InstallPlatformBackend and not owned here: the backend must outlive every call that
// goes through Backend().
PlatformBackend* installed = nullptr;
}

void InstallPlatformBackend(PlatformBackend* backend) { installed = backend; }

// Ends the program when nothing is installed, so callers use the reference without a check. The
// message goes to stderr because a message box would itself need the backend.
PlatformBackend& Backend() {
    if (installed == nullptr) {
        std::fputs("tessoral: no platform backend installed\n", stderr);
        std::abort();
    }
    return *installed;
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT style) {
    return Backend().ShowMessageBox(owner, text ? text : "", caption ? caption : "", style);
}

// CallWindowProcedure calls this from inside its own handler, so a second bad_alloc raised while
// showing the box must stop here; otherwise it would leave the window procedure call.
void ReportOutOfMemory() {
    try {
        MessageBox(nullptr, "Not enough memory to complete the command. ", "Out of memory",
                   MB_ICONHAND | MB_OK | MB_TASKMODAL);
    } catch (const std::bad_alloc&) {
        // Not even the box could be shown: the command ends all the same.
    }
}

BOOL MessageBeep(UINT kind) {
    Backend().Beep(kind);
    return 1;
}

BOOL SetWindowText(HWND window, const char* text) {
    Backend().SetWindowTitle(window, text ? text : "");
    return 1;
}

// The title is asked from the backend each time; a title longer than size - 1 is cut.
int GetWindowText(HWND window, char* buffer, int size) {
    return CopyToBuffer(Backend().WindowTitle(window), buffer, size);
}

BOOL WinHelp(HWND window, const char* helpFile, UINT command, unsigned long data) {
    return Backend().Help(window, helpFile ? helpFile : "", command, data) ? 1 : 0;
}
