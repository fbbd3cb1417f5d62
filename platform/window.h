// Windows: the window class, the main window, window messages, default
// handling, destruction, invalidation and the program instance.
//
// A window is driven by its window procedure: every message for it, posted or
// sent, ends up as one call of that procedure.  Dialogs (platform/dialog.h)
// are windows too, driven by a dialog procedure through the dialog manager.
#pragma once

#include "platform/types.h"

struct MenuObject;
using HMENU = MenuObject*;
struct IconResource;
using HICON = const IconResource*;

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Window messages.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;  // lParam: the CREATESTRUCT; return -1 to refuse
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_PAINT = 0x000F;        // the client area needs drawing
constexpr UINT WM_CLOSE = 0x0010;        // the user (or the program) asks the window to close
constexpr UINT WM_QUIT = 0x0012;         // ends the message loop; wParam: exit code
constexpr UINT WM_KEYDOWN = 0x0100;      // wParam: virtual key; lParam: see platform/message.h
constexpr UINT WM_CHAR = 0x0102;         // wParam: character
constexpr UINT WM_SYSKEYDOWN = 0x0104;   // a key pressed with Alt
constexpr UINT WM_SYSCHAR = 0x0106;      // a character typed with Alt
constexpr UINT WM_INITDIALOG = 0x0110;   // to a dialog procedure before the dialog shows
constexpr UINT WM_COMMAND = 0x0111;      // wParam: command or control id; lParam: 1 from an accelerator
constexpr UINT WM_TIMER = 0x0113;        // wParam: timer id
constexpr UINT WM_LBUTTONDOWN = 0x0201;  // lParam: x in the low, y in the high 16 bits
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_USER = 0x0400;

// Class styles (kept for the record; our windows always redraw fully).
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_SAVEBITS = 0x0800;

// Window styles.
constexpr UINT WS_OVERLAPPEDWINDOW = 0x00CF0000;
constexpr UINT WS_VSCROLL = 0x00200000;
constexpr UINT WS_HSCROLL = 0x00100000;
constexpr UINT WS_MAXIMIZE = 0x01000000;  // a main window shown maximized
constexpr int CW_USEDEFAULT = int(0x80000000u);

// Show commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;
constexpr int SW_SHOWDEFAULT = 10;

// Scroll bars.
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_BOTH = 3;

struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    const char* lpszMenuName = nullptr;  // menu resource of every window of the class
    const char* lpszClassName = nullptr;
    // The client area's background is always white.
};

struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    HMENU hMenu = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0, cx = 0, y = 0, x = 0;
    UINT style = 0;
    const char* lpszName = nullptr;
    const char* lpszClass = nullptr;
};

// The running program's instance handle, as WinMain receives it.
HINSTANCE ProgramInstance();

// Registers a class; 0 when the name is taken (an earlier registration stays).
BOOL RegisterClass(const WNDCLASS* windowClass);
// Creates a top-level window of a registered class with the class's menu, and
// sends it WM_CREATE before returning; 0 when the class is unknown or
// WM_CREATE refuses.
HWND CreateWindow(const char* className, const char* title, UINT style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, void* parameter);
BOOL ShowWindow(HWND window, int command);
// Sends WM_PAINT at once when the client area is invalid.
BOOL UpdateWindow(HWND window);
BOOL ShowScrollBar(HWND window, int bar, BOOL show);
// WM_CLOSE destroys the window; WM_PAINT validates it (the background is
// white); everything else is ignored and answered 0.
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Sends WM_DESTROY, then destroys the windows it owns, then the window itself;
// its timers stop and its queued messages are dropped.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
HWND GetParent(HWND window);  // the owner of a dialog or popup
// Marks the whole client area for painting: WM_PAINT arrives when no posted
// message is waiting.  The background is never erased (erase is ignored).
BOOL InvalidateRect(HWND window, const RECT* area, BOOL erase);
BOOL GetClientRect(HWND window, RECT* area);
// Moves `window` beside the point (x, y) of the owner's client area, so that
// it does not hide what lies there: when it has not been placed yet, or when
// it covers that point.  Where the screen has no room for it on either side
// it goes to the side with more room.
void PlaceWindowBeside(HWND window, HWND owner, int x, int y);

HICON LoadIcon(HINSTANCE instance, const char* name);

// Ours: where a main window is on the screen, in the screen's pixels: its
// area inside the frame when it is not maximized (x, y its top left corner),
// and whether it is maximized.  CreateWindow takes the same area, which the
// backend keeps inside the screen's available room.
struct WINDOWPLACEMENT {
    bool maximized = false;
    int x = 0, y = 0, width = 0, height = 0;
};
// 0 when the window is not live or its place is not known (no screen).
BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement);

// LPARAM of a mouse message.
inline LPARAM MAKELPARAM(int low, int high) {
    return LPARAM((unsigned(low) & 0xFFFFu) | ((unsigned(high) & 0xFFFFu) << 16));
}
inline int LOWORD(LPARAM value) { return int(value & 0xFFFF); }
inline int HIWORD(LPARAM value) { return int((value >> 16) & 0xFFFF); }
