// The message queue, keyboard translation, accelerators and timers.
//
// There is one queue for the program.  Posted messages are taken from it in
// the order they were posted; WM_PAINT for an invalid window comes only when
// no posted message is waiting.  A sent message is handled by the window's
// procedure before SendMessage returns.  Messages of a destroyed window are
// dropped.
#pragma once

#include "platform/types.h"

struct AcceleratorTableTemplate;
using HACCEL = const AcceleratorTableTemplate*;

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// PeekMessage options.
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

// Takes (or looks at) the next message for `window` (nullptr: any) whose
// number lies in first..last (both 0: any); never waits.  Returns 0 when none.
BOOL PeekMessage(MSG* message, HWND window, UINT first, UINT last, UINT remove);
// Waits until a message arrives and takes it; returns 0 for WM_QUIT.
BOOL GetMessage(MSG* message, HWND window, UINT first, UINT last);
// Waits (without burning the processor) until something may have arrived.
void WaitMessage();
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Posts WM_QUIT with the exit code.
void PostQuitMessage(int exitCode);
// Calls the procedure of the message's window; returns what it answers.
LRESULT DispatchMessage(const MSG* message);
// Posts WM_CHAR (WM_SYSCHAR with Alt) for a key message that carries a character.
BOOL TranslateMessage(const MSG* message);

// Keyboard messages.  WM_KEYDOWN and WM_SYSKEYDOWN carry the virtual key in
// wParam; lParam holds the modifier bits below and, in its low 16 bits, the
// character the key types (0 when none; Ctrl+letter types the control
// character).  WM_CHAR and WM_SYSCHAR carry the character in wParam and the
// same modifier bits.
constexpr LPARAM KeyShiftDown = 0x08000000;
constexpr LPARAM KeyControlDown = 0x10000000;
constexpr LPARAM KeyAltDown = 0x20000000;
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_F1 = 0x70;  // F2 ... F12 follow

HACCEL LoadAccelerators(HINSTANCE instance, const char* name);
// When the message is a key or character that the table lists, sends
// WM_COMMAND (lParam 1) with its command to `window` and returns 1.  A
// command whose menu item, or whose drop-down menu, is grayed is swallowed
// without being sent.  Returns 0 for every other message.
int TranslateAccelerator(HWND window, HACCEL table, const MSG* message);

// Starts (or restarts) timer `id` of `window`: WM_TIMER with wParam `id` is
// posted about every `milliseconds`, never more than one at a time in the
// queue.  Returns `id` (nonzero), or 0 when the system has no timer left.
UINT SetTimer(HWND window, UINT id, UINT milliseconds, void* unused);
BOOL KillTimer(HWND window, UINT id);
// How many timers may run at once (16 unless set); requests beyond it fail.
void SetTimerCapacity(int count);
