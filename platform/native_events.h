// What a backend reports from the window system.  Each turns a user action
// into the message the program expects, posted to the program's queue, so
// that the program's procedures never run inside the window system's own
// event handling.
#pragma once

#include "platform/types.h"

// A menu item, or a dialog button, was chosen: WM_COMMAND with the id.
void NativeCommand(HWND window, UINT id);
// The user asked to close the window's frame: WM_CLOSE.
void NativeCloseRequest(HWND window);
// A key was pressed: WM_KEYDOWN, or WM_SYSKEYDOWN with Alt; `character` is
// what the key types (0 for none), Ctrl+letter already as a control character.
void NativeKey(HWND window, UINT virtualKey, unsigned character, bool alt, bool control, bool shift);
// A mouse button was pressed in the client area.
void NativeMouseDown(HWND window, bool rightButton, int x, int y);
// Timer `id` of `window` has run out its period: WM_TIMER, at most one queued.
void NativeTimer(HWND window, UINT id);
// The client area has to be drawn again (first shown, resized).
void NativeExposed(HWND window);
