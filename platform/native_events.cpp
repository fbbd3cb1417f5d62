// User actions reported by a backend, turned into posted messages.
#include "platform/native_events.h"

#include "platform/message.h"
#include "platform/window.h"

// lParam 0 sets a menu or button choice apart from an accelerator, which sends 1.
void NativeCommand(HWND window, UINT id) { PostMessage(window, WM_COMMAND, id, 0); }

void NativeCloseRequest(HWND window) { PostMessage(window, WM_CLOSE, 0, 0); }

void NativeKey(HWND window, UINT virtualKey, unsigned character, bool alt, bool control, bool shift) {
    // The mask keeps the character out of the modifier bits: Ctrl+A gives 1, then 0x10000001.
    LPARAM data = LPARAM(character & 0xFFFF);
    if (alt) data |= KeyAltDown;
    if (control) data |= KeyControlDown;
    if (shift) data |= KeyShiftDown;
    PostMessage(window, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, data);
}

void NativeMouseDown(HWND window, bool rightButton, int x, int y) {
    PostMessage(window, rightButton ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, 0, MAKELPARAM(x, y));
}

// Posts nothing itself; PeekMessage makes up WM_PAINT once no matching message is queued.
void NativeExposed(HWND window) { InvalidateRect(window, nullptr, 0); }
