// Accelerator tables: keys and characters that stand for menu commands.
#include "platform/message.h"
#include "platform/resource_lookup.h"
#include "platform/resource_types.h"
#include "platform/window.h"
#include "platform/window_object.h"

namespace {

bool Matches(const AcceleratorTemplate& entry, const MSG& message) {
    const bool alt = (message.lParam & KeyAltDown) != 0;
    if (entry.flags & AccelVirtualKey) {
        if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
        const bool control = (message.lParam & KeyControlDown) != 0;
        const bool shift = (message.lParam & KeyShiftDown) != 0;
        // Modifiers must agree exactly: an entry for Ctrl+S without AccelShift does not match
        // Ctrl+Shift+S, so the two can be separate commands.
        return message.wParam == entry.key && alt == ((entry.flags & AccelAlt) != 0) &&
               control == ((entry.flags & AccelControl) != 0) && shift == ((entry.flags & AccelShift) != 0);
    }
    // Character entries test only Alt, through the message kind; Shift is already part of the
    // character that arrived.
    if (message.message != WM_CHAR && message.message != WM_SYSCHAR) return false;
    return message.wParam == entry.key && (message.message == WM_SYSCHAR) == ((entry.flags & AccelAlt) != 0);
}

}  // namespace

HACCEL LoadAccelerators(HINSTANCE, const char* name) { return FindAcceleratorResource(name); }

// The first matching entry decides, so of two entries for the same key only the earlier one takes
// effect.
int TranslateAccelerator(HWND window, HACCEL table, const MSG* message) {
    if (table == nullptr || message == nullptr || !IsWindow(window)) return 0;
    for (const AcceleratorTemplate& entry : table->entries) {
        if (!Matches(entry, *message)) continue;
        // An unavailable command still returns 1, so its key is consumed and nothing is sent.
        if (MenuCommandAvailable(window, entry.command)) SendMessage(window, WM_COMMAND, entry.command, 1);
        return 1;
    }
    return 0;
}
