// Inside the window services: what a window handle points to, and the
// bookkeeping shared by the window, queue, menu, dialog and timer services.
// Only platform/*.cpp include this.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/menu_model.h"
#include "platform/resource_types.h"
#include "platform/window.h"

struct MenuObject {
    HWND window = nullptr;  // the window whose bar shows it
    MenuModel model;
};

struct WindowObject {
    enum class Kind { Main, Dialog };
    Kind kind = Kind::Main;
    WNDPROC procedure = nullptr;  // dialogs: the dialog manager
    DLGPROC dialogProcedure = nullptr;
    const DialogTemplate* dialogTemplate = nullptr;
    HWND owner = nullptr;
    std::unique_ptr<MenuObject> menu;
    bool visible = false;
    bool invalid = false;  // WM_PAINT is due
    bool modal = false;    // run by DialogBox
    bool ended = false;    // EndDialog was called
    int endCode = 0;
    bool destroying = false;  // DestroyWindow is under way
    bool destroyed = false;   // gone; kept as a tombstone
};

// The live window a handle names, or nullptr (never created, or destroyed).
WindowObject* LiveWindow(HWND window);
// Every live window, oldest first.
std::vector<HWND> LiveWindows();
// A visible window whose client area waits for WM_PAINT (only `filter`
// when given), or nullptr.
HWND WindowWaitingForPaint(HWND filter);
// Takes a new window into the registry and returns its handle.
HWND AdoptWindow(std::unique_ptr<WindowObject> window);
// Calls the window's procedure; 0 when the window is not live.
LRESULT CallWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Queue bookkeeping.
void DropQueuedMessages(HWND window);
bool TimerMessageQueued(HWND window, UINT id);
void DropTimerMessages(HWND window, UINT id);
void StopTimersOf(HWND window);
// Whether a command may be chosen: neither its menu item nor the drop-down
// menu holding it is grayed.  Commands the menu does not list always may.
bool MenuCommandAvailable(HWND window, UINT id);
// The dialog manager's window procedure.
LRESULT DialogManagerProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Whether the dialog's template has a control with this id.
const ControlTemplate* FindControl(HWND dialog, int id);
